#include "ChessBrd/pgn/PgnIndex.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char ChangedWhileRead[] = "the file changed while it was being read; open it again";

class TDescriptor {
public:
    explicit TDescriptor(const std::string& path)
        : Value(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~TDescriptor() {
        if (Value >= 0)
            close(Value);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Value;
};

std::string Reason(int code = errno) {
    return std::strerror(code);
}

bool SameTime(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Appends up to count bytes from offset; the number appended, or -1 on a read error.
long long ReadAt(int descriptor, std::uintmax_t offset, std::size_t count, std::string& to) {
    const std::size_t before = to.size();
    to.resize(before + count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t part =
            pread(descriptor, to.data() + before + got, count - got, off_t(offset + got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0) {
            to.resize(before);
            return -1;
        }
        if (part == 0)
            break;
        got += std::size_t(part);
    }
    to.resize(before + got);
    return (long long)got;
}

// The block of the file the lexer reads: from WindowAt on, the character before a game's
// Begin kept in it so that the lexer can tell whether the game starts a line.
struct TWindow {
    std::string Bytes;
    std::uintmax_t WindowAt = 0;
    std::uintmax_t ReadTo() const { return WindowAt + Bytes.size(); }
};

} // namespace

std::string PgnIndexEntry::Tag(std::string_view name) const {
    for (const PgnTag& tag : Tags)
        if (tag.Name == name)
            return tag.Value;
    return {};
}

void TPgnIndex::Keep(const PgnGameText& game) {
    Entries.push_back({game.FirstLine, game.Begin, game.End, game.BeginLine, game.BeginDepth,
                       game.Tags, game.Result, game.Moves.size(), game.Error});
}

bool TPgnIndex::Build(const std::string& path, std::string& error, const TGameHandler& onGame) {
    FilePath = path;
    Entries.clear();
    const TDescriptor file(path);
    struct stat status {};
    if (file.Value < 0 || fstat(file.Value, &status) != 0) {
        error = "cannot read the file: " + Reason();
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "cannot read the file: it is not a regular file";
        return false;
    }
    IndexedState = {std::uintmax_t(status.st_size), status.st_mtim};
    const std::uintmax_t size = IndexedState.Size;
    std::uint64_t hash = PgnEmptyTextHash;
    TWindow window;
    PgnLexerStart start;
    std::size_t reach = BlockSize;
    for (;;) {
        // Tops the window up to reach bytes beyond the lexer's start, checking what is new.
        while (window.Bytes.size() < start.At + reach && window.ReadTo() < size) {
            const std::uintmax_t from = window.ReadTo();
            const std::size_t count = std::size_t(
                std::min<std::uintmax_t>(start.At + reach - window.Bytes.size(), size - from));
            const long long got = ReadAt(file.Value, from, count, window.Bytes);
            if (got < 0) {
                error = "cannot read the file: " + Reason();
                return false;
            }
            if (got == 0) {
                error = ChangedWhileRead;
                return false;
            }
            const std::string_view fresh =
                std::string_view(window.Bytes).substr(std::size_t(from - window.WindowAt));
            if (const std::size_t bad = FirstControlCharacter(fresh);
                bad != std::string_view::npos) {
                error = "the file is not a PGN text: it holds a control character at byte " +
                        std::to_string(from + bad + 1);
                return false;
            }
            hash = PgnTextHash(fresh, hash);
        }
        const bool final = window.ReadTo() >= size;
        TPgnLexer lexer(window.Bytes, start);
        std::optional<PgnGameText> pending;
        bool kept = false;
        while ((pending = lexer.NextGame())) {
            if (!final && lexer.ReachedEnd())
                break;
            pending->Begin += std::size_t(window.WindowAt);
            pending->End += std::size_t(window.WindowAt);
            Keep(*pending);
            kept = true;
            if (onGame && !onGame(*pending, pending->End)) {
                error = "the reading was stopped";
                return false;
            }
        }
        if (final)
            break;
        if (!kept || !pending) {
            // Nothing complete in the window: a larger one from the same start.
            reach *= 2;
            if (reach > LargestPart) {
                error = "the file holds a game or a stretch between games larger than " +
                        std::to_string(LargestPart >> 20) + " MB after line " +
                        std::to_string(start.Line) + ", so it is read no further";
                return false;
            }
            continue;
        }
        // The game not yet complete is read again in the next window, from its Begin.
        const std::size_t keepFrom = pending->Begin - 1;
        window.Bytes.erase(0, keepFrom);
        window.WindowAt += keepFrom;
        start = {1, pending->BeginLine, pending->BeginDepth, false};
        reach = BlockSize;
    }
    FileStamp = {size, hash};
    struct stat after {};
    if (fstat(file.Value, &after) != 0 || std::uintmax_t(after.st_size) != size ||
        !SameTime(after.st_mtim, IndexedState.Modified)) {
        error = ChangedWhileRead;
        return false;
    }
    if (Entries.empty()) {
        error = "the file holds no game";
        return false;
    }
    return true;
}

std::optional<PgnGameText> TPgnIndex::ReadGame(std::size_t number, std::string& error) const {
    const PgnIndexEntry& entry = Entries.at(number);
    const TDescriptor file(FilePath);
    struct stat status {};
    if (file.Value < 0 || fstat(file.Value, &status) != 0) {
        error = "cannot read the file: " + Reason();
        return std::nullopt;
    }
    if (std::uintmax_t(status.st_size) != IndexedState.Size ||
        !SameTime(status.st_mtim, IndexedState.Modified)) {
        error = "the file has changed since its games were listed; open it again";
        return std::nullopt;
    }
    // The first game is read from the file's start, where a byte-order mark may stand.
    const std::size_t from = number == 0 ? 0 : entry.Begin - 1;
    // A game that ended in an error may have ended at the tag that its error is about, which
    // the game's bytes do not hold; what follows the error's end cannot change the game.
    const std::size_t to =
        entry.Error ? std::size_t(std::min<std::uintmax_t>(entry.End + 1, IndexedState.Size))
                    : entry.End;
    TWindow window{{}, from};
    if (ReadAt(file.Value, from, to - from, window.Bytes) != (long long)(to - from)) {
        error = "cannot read the file: " + Reason();
        return std::nullopt;
    }
    const PgnLexerStart start =
        number == 0 ? PgnLexerStart{} : PgnLexerStart{1, entry.BeginLine, entry.BeginDepth, false};
    std::optional<PgnGameText> game = TPgnLexer(window.Bytes, start).NextGame();
    if (!game) {
        error = ChangedWhileRead;
        return std::nullopt;
    }
    game->Begin += from;
    game->End += from;
    return game;
}
