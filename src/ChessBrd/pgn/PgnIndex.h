#pragma once

// A PGN file of any size as an index of its games: one pass reads the file in blocks, finds
// where each game begins and keeps its tags; a game's moves are read from the file again when
// it is chosen. The pass reads each game as the whole-file reader does, with the same errors
// at the same lines. Standard library only.

#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/PgnLexer.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the index keeps of a game: what a list shows of it, and where to read the rest.
struct PgnIndexEntry {
    int FirstLine = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;
    int BeginLine = 1;
    int BeginDepth = 0;
    std::vector<PgnTag> Tags;
    std::string Result;
    std::size_t Plies = 0; // of the main line as read
    std::optional<PgnSyntaxError> Error;

    // The tag's value, or empty when the game has no such tag.
    std::string Tag(std::string_view name) const;
};

class TPgnIndex {
public:
    // Each game as it is read, with its moves, and how many bytes of the file are read; false
    // stops the reading.
    using TGameHandler = std::function<bool(const PgnGameText& game, std::uintmax_t bytesRead)>;

    static constexpr std::size_t DefaultBlockSize = 1 << 20;
    // A game, or the text between two games, larger than this stops the reading: no game
    // comes near it, and the memory it would take is the machine's.
    static constexpr std::size_t LargestPart = std::size_t(8) << 20;

    explicit TPgnIndex(std::size_t blockSize = DefaultBlockSize) : BlockSize(blockSize) {}

    // Indexes the file; false, with the reason in error, when it cannot be read, is no text,
    // changes while it is read or the handler stops it. The games read until then stay.
    bool Build(const std::string& path, std::string& error, const TGameHandler& onGame = {});

    const std::string& Path() const { return FilePath; }
    const std::vector<PgnIndexEntry>& Games() const { return Entries; }
    // The size and hash of the file as indexed, as the whole-file reader stamps it.
    PgnFileStamp Stamp() const { return FileStamp; }

    // The game read again from the file; nothing, with the reason in error, when the file has
    // changed since it was indexed or cannot be read.
    std::optional<PgnGameText> ReadGame(std::size_t number, std::string& error) const;

private:
    struct TFileState {
        std::uintmax_t Size = 0;
        std::timespec Modified{};
    };

    std::size_t BlockSize;
    std::string FilePath;
    std::vector<PgnIndexEntry> Entries;
    PgnFileStamp FileStamp;
    TFileState IndexedState;

    void Keep(const PgnGameText& game);
};
