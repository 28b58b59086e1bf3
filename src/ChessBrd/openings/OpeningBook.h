#pragma once

// TOpeningBook: the names of the openings by position. A position is named when it stands in
// the table; a game's opening is its deepest named position, found by going back from the
// position asked about to the game's first, so that a transposition finds the name of the
// position it reached and a game set up elsewhere is named only where its positions match.

#include "ChessBrd/model/Fen.h"
#include "ChessBrd/model/Ply.h"
#include "ChessBrd/openings/OpeningTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

class TChessGame;

struct TOpening {
    std::string_view Eco;
    std::string_view Name;

    // "B90 Sicilian Defense: Najdorf Variation, English Attack"
    std::string Title() const;
};

class TOpeningBook {
public:
    // The entries sorted by key, each key once, as the built-in table holds them.
    explicit TOpeningBook(std::span<const OpeningEntry> entries) : Entries(entries) {}
    static const TOpeningBook& Builtin();

    std::optional<TOpening> NameOf(const FenPosition& position) const;
    // The deepest named position of the game from its first position to ply.
    std::optional<TOpening> OpeningOf(const TChessGame& game, Ply ply) const;
    // The same up to the position on show.
    std::optional<TOpening> OpeningOf(const TChessGame& game) const;

private:
    std::optional<TOpening> NameOfKey(std::string_view key) const;

    std::span<const OpeningEntry> Entries;
};
