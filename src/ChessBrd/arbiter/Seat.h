#pragma once

// Who plays a side: the user at the board, the built-in engine, or the host's own engine.

#include <cstdint>

enum class TSeat : std::uint8_t { User, Engine, CustomEngine };
