#pragma once

// A one-shot handler: it empties its own event slot while it runs and then still uses what it
// holds (kept on the heap, as a host's handler with any state would be). The board must keep
// the running handler alive until it returns; AddressSanitizer reports it otherwise.

#include "ChessBrd/ChessBrd.h"

#include <string>
#include <vector>

// Installs the handler in the board's event Slot; each call appends name to fired.
template <auto Slot>
void InstallOneShot(TChessBrd& board, std::vector<std::string>& fired, const std::string& name) {
    auto& slot = board.*Slot;
    slot = [&slot, &fired, name](auto&&...) {
        slot = nullptr;
        fired.push_back(name);
    };
}

using OneShotInstaller = void (*)(TChessBrd& board, std::vector<std::string>& fired,
                                  const std::string& name);
