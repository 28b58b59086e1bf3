#pragma once

// PGN files: read whole with their size and contents checked, and written so that a failure
// never leaves half a game behind. Standard library only.

#include "ChessBrd/pgn/PgnLexer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Larger files are refused unread: no game a person keeps comes near it.
inline constexpr std::uintmax_t PgnFileLimit = 8 * 1024 * 1024;

// The games of the file; nothing, with the reason in error, when the file cannot be read, is
// too large or holds no text.
std::optional<std::vector<PgnGameText>> ReadPgnFile(const std::string& path, std::string& error);

// Writes the text to a temporary file beside the file and renames it into place, so that a
// failure leaves the old file whole. A link is followed to the file it leads to, which is
// saved and the link kept. A write-protected file is refused, even for the superuser. Where
// the folder takes no new file, an existing file is written over in place, its old contents
// kept in memory and put back on failure. False, with the reason in error, when saving fails.
bool SaveTextFile(const std::string& path, const std::string& text, std::string& error);
