#pragma once

// PGN files: read whole with their size and contents checked, and written so that a failure
// never leaves half a game behind. Standard library only.

#include "ChessBrd/pgn/PgnLexer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A larger text held in memory (a pasted one) is refused: no game a person keeps comes near it.
// Files of any size are read, through an index (PgnIndex.h) where they hold many games.
inline constexpr std::uintmax_t PgnFileLimit = 8 * 1024 * 1024;

// What a file held when it was read, to tell whether it changed since.
struct PgnFileStamp {
    std::uintmax_t Size = 0;
    std::uint64_t Hash = 0;
    bool operator==(const PgnFileStamp&) const = default;
};

// FNV-1a of the bytes, going on from the hash of the bytes before them: any change of the text
// changes it but by the rarest chance.
inline constexpr std::uint64_t PgnEmptyTextHash = 14695981039346656037ull;
std::uint64_t PgnTextHash(std::string_view text, std::uint64_t hash = PgnEmptyTextHash);

// PGN is text: the offset of the first control character other than the white space ones, which
// means some other file; npos when there is none.
std::size_t FirstControlCharacter(std::string_view text);

struct PgnFileGames {
    std::vector<PgnGameText> Games;
    PgnFileStamp Stamp;
};

// Where a game that was read stands: its file, its bytes in it and what the file held then.
struct PgnGameSource {
    std::string Path;
    std::size_t Begin = 0;
    std::size_t End = 0;
    PgnFileStamp Stamp;
};

// The games of the file, read whole; nothing, with the reason in error, when the file cannot be
// read or holds no text.
std::optional<std::vector<PgnGameText>> ReadPgnFile(const std::string& path, std::string& error);
// The same with the file's stamp.
std::optional<PgnFileGames> ReadPgnFileGames(const std::string& path, std::string& error);

// The games of a text read whole, as those of a file.
std::optional<PgnFileGames> PgnTextGames(const std::string& contents, std::string& error);
// A text that did not come from a file (the clipboard's): refused as a file would be when it is
// too large or not a text.
std::optional<PgnFileGames> PastedPgnGames(const std::string& text, std::string& error);

// Puts the game's text in the place of the game it was read as, in the line ends of that game,
// and keeps every other byte of the file; saved as SaveTextFile saves. Refused, with the
// reason in error, when the file changed since it was read. On success the source tells where
// the game now stands.
bool ReplaceGameInFile(PgnGameSource& source, const std::string& gameText, std::string& error);

// Writes the text to a temporary file beside the file and renames it into place, so that a
// failure leaves the old file whole. A link is followed to the file it leads to, which is
// saved and the link kept. A write-protected file is refused, even for the superuser. Where
// the folder takes no new file, an existing file is written over in place, its old contents
// kept in memory and put back on failure. False, with the reason in error, when saving fails.
bool SaveTextFile(const std::string& path, const std::string& text, std::string& error);
