/*
 * Reads PGN text, checks that it is text, splits it into games and stamps it with its size and
 * hash. Saving one game reads the file again, compares the stamp, puts the new text between the
 * bytes around the old game and hands the whole to SaveTextFile. That writes a temporary file and
 * renames it over the target, and falls back to writing over the target where no file can be
 * created or the rename fails. The system calls leave their reason in errno, so it has to be
 * fetched before another call changes it.
 */
#include "ChessBrd/pgn/PgnFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string TooLargeProblem() {
    return "the file is larger than " + std::to_string(PgnFileLimit / (1024 * 1024)) +
           " MB, too large for a game";
}

std::string NotPgnProblem() {
    return "the file is not a PGN text";
}

// PGN is text: a control character other than the white space ones means some other file.
bool LooksLikeText(const std::string& contents) {
    return FirstControlCharacter(contents) == std::string_view::npos;
}

bool IsLineEndChar(char c) {
    return c == '\n' || c == '\r';
}

// The default argument is evaluated at each call, so a plain Reason() must come straight after the
// call that failed.
std::string Reason(int code = errno) {
    return std::strerror(code);
}

// Saving changes the file a link leads to and keeps the link; a link that leads nowhere yet
// creates its target.
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path path, std::string& error) {
    constexpr int MostLinks = 40;
    // Each pass follows one link. A path that is no link, or does not exist, ends the loop as the
    // answer; the bound ends a circle such as a to b to a.
    for (int links = 0; links < MostLinks; ++links) {
        std::error_code code;
        if (!std::filesystem::is_symlink(path, code))
            return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, code);
        if (code) {
            error = "cannot follow the link " + path.string() + ": " + code.message();
            return std::nullopt;
        }
        // A relative target counts from the link's own folder, not the working one: /games/last
        // leading to old/x.pgn gives /games/old/x.pgn.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = "the link leads round in a circle: " + Reason(ELOOP);
    return std::nullopt;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare "game.pgn" has an empty parent path, and "." names the working folder in its place.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Write-protected means no write permission for anybody, which even the superuser respects
// here, or none for us.
bool IsWriteProtected(const std::filesystem::path& file, const struct stat& status) {
    // Only EACCES counts as protection here; after another failure the save goes on, and the step
    // that fails gives its own reason.
    return (status.st_mode & 0222) == 0 ||
           (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
}

// A file written anew gets the mode the user's umask gives; one written over keeps its own.
mode_t NewFileMode(const std::optional<struct stat>& existing) {
    if (existing)
        return existing->st_mode & 07777;
    // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// pwrite may take only part of the text, so the loop goes on from where it stopped. The explicit
// offset starts at 0 whatever was read or written through the descriptor before.
bool WriteAllAt(int descriptor, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t written = pwrite(descriptor, data, left, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        offset += written;
        left -= std::size_t(written);
    }
    return true;
}

// Appends to what text already holds, so callers pass it empty. Reading goes on until pread gives
// 0, not to a size asked for earlier.
bool ReadAll(int descriptor, std::string& text) {
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t got = pread(descriptor, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        text.append(buffer, std::size_t(got));
        offset += got;
    }
}

// Takes the disk space first, so that a full disk refuses before the old text is touched.
bool Reserve(int descriptor, std::size_t size) {
    if (size == 0)
        return true;
    // posix_fallocate returns its error instead of setting errno, so it is copied there for
    // Reason(). EOPNOTSUPP and EINVAL let the write go ahead without a reservation.
    const int failure = posix_fallocate(descriptor, 0, off_t(size));
    errno = failure;
    return failure == 0 || failure == EOPNOTSUPP || failure == EINVAL;
}

// The cut comes after the writing: 10 bytes written over 30 leave 20 old ones at the end, which
// ftruncate removes.
bool Overwrite(int descriptor, const std::string& text) {
    return WriteAllAt(descriptor, text) && ftruncate(descriptor, off_t(text.size())) == 0 &&
           fsync(descriptor) == 0;
}

// For a folder that takes no new file. The old text is kept in memory and put back when writing
// over it fails; the reason of a failure goes to error.
bool WriteInPlace(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // Opened without O_TRUNC, as the old text must still be there to be read into memory.
    const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        error = Reason();
        return false;
    }
    std::string old;
    if (!ReadAll(descriptor, old)) {
        error = Reason();
        close(descriptor);
        return false;
    }
    const bool reserved = Reserve(descriptor, text.size());
    const bool written = reserved && Overwrite(descriptor, text);
    if (!written) {
        // Taken before the old text is put back, since those calls may change errno.
        error = Reason();
        // A failed reservation may have lengthened the file; a failed write changed its text.
        const bool restored =
            reserved ? Overwrite(descriptor, old) : ftruncate(descriptor, off_t(old.size())) == 0;
        if (!restored)
            error += "; the file's old contents may be damaged";
    }
    close(descriptor);
    return written;
}

std::optional<struct stat> StatusOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

std::string WhyTheFolderRefuses(int code) {
    if (code == EACCES || code == EPERM)
        return "the folder is write-protected (" + Reason(code) + ")";
    if (code == EROFS)
        return "the folder is on a read-only file system";
    return Reason(code);
}

// The temporary file's name is short, so that any name the folder takes leaves room for it.
int CreateTemporaryFile(const std::filesystem::path& folder, std::string& temporary) {
    // The temporary file stands in the target's folder so that the rename stays within one file
    // system. mkstemp writes the real name over the X's, and the later steps use that name.
    temporary = (folder / ".kortalo-XXXXXX").string();
    return mkstemp(temporary.data());
}

bool WriteTemporaryFile(int descriptor, const std::string& temporary, mode_t mode,
                        const std::string& text, std::string& error) {
    // mkstemp makes a file that only its owner can use, so the mode is set here. The fsync comes
    // before the rename, so that the file's name does not lead to text not yet on the disk.
    const bool written =
        fchmod(descriptor, mode) == 0 && WriteAllAt(descriptor, text) && fsync(descriptor) == 0;
    if (!written)
        error = Reason();
    // A failed close counts as a failed write, but does not replace an earlier reason.
    if (close(descriptor) != 0 && written)
        error = Reason();
    // An empty error stands for success, which is why SaveTextFile clears it at its start.
    if (!error.empty())
        std::remove(temporary.c_str());
    return error.empty();
}

// A file that cannot be replaced, such as one mounted on its own, can still be written over.
bool MoveIntoPlace(const std::string& temporary, const std::filesystem::path& file,
                   bool overwritable, const std::string& text, std::string& error) {
    if (std::rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    // Kept apart because the removal may change errno and WriteInPlace puts its own reason in
    // error.
    const std::string replaceFailure = Reason();
    std::remove(temporary.c_str());
    if (overwritable && WriteInPlace(file, text, error))
        return true;
    error = overwritable
                ? "cannot replace the file (" + replaceFailure + "), nor write over it: " + error
                : replaceFailure;
    return false;
}

// The whole text of a file.
std::optional<std::string> ReadPgnText(const std::string& path, std::string& error) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read the file: " + code.message();
        return std::nullopt;
    }
    std::string contents;
    // The size only spares the string from growing step by step; ReadAll decides how much is read.
    contents.reserve(std::size_t(size));
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = descriptor >= 0 && ReadAll(descriptor, contents);
    if (descriptor >= 0)
        close(descriptor);
    if (!read) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (!LooksLikeText(contents)) {
        error = NotPgnProblem();
        return std::nullopt;
    }
    return contents;
}

PgnFileStamp StampOf(std::string_view contents) {
    return {contents.size(), PgnTextHash(contents)};
}

// The bytes from source.End on follow the game in the file, so the line ends that close the
// written text are dropped.
std::string WithoutFinalLineEnd(std::string text) {
    while (!text.empty() && IsLineEndChar(text.back()))
        text.pop_back();
    return text;
}

// The first line end of the text, or nothing when it has none.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return {};
    return text.substr(at, 2) == "\r\n" ? text.substr(at, 2) : text.substr(at, 1);
}

// The written text has LF line ends; in a file of CRLF or CR it gets the file's own, those of
// the game it replaces where that game shows them.
std::string InLineEndsOf(std::string_view contents, std::string_view oldGame,
                         const std::string& text) {
    // A game on a single line shows no line end, and the first one of the whole file is used then.
    const std::string_view lineEnd =
        LineEndOf(oldGame).empty() ? LineEndOf(contents) : LineEndOf(oldGame);
    if (lineEnd.empty() || lineEnd == "\n")
        return text;
    std::string converted;
    for (char c : text)
        converted += c == '\n' ? std::string(lineEnd) : std::string(1, c);
    return converted;
}

} // namespace

std::uint64_t PgnTextHash(std::string_view text, std::uint64_t hash) {
    for (char c : text) {
        // Without the cast a byte above 0x7F could be negative where char is signed, and would
        // flip the high bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::size_t FirstControlCharacter(std::string_view text) {
    const auto found = std::find_if(text.begin(), text.end(), [](char c) {
        // As unsigned, the bytes above 0x7F, such as those of UTF-8 letters, are not taken for
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f' && c != '\v';
    });
    return found == text.end() ? std::string_view::npos : std::size_t(found - text.begin());
}

std::optional<std::vector<PgnGameText>> ReadPgnFile(const std::string& path, std::string& error) {
    std::optional<PgnFileGames> file = ReadPgnFileGames(path, error);
    if (!file)
        return std::nullopt;
    // The stamp is dropped here; a caller that means to save a game back needs ReadPgnFileGames.
    return std::move(file->Games);
}

std::optional<PgnFileGames> ReadPgnFileGames(const std::string& path, std::string& error) {
    const std::optional<std::string> contents = ReadPgnText(path, error);
    if (!contents)
        return std::nullopt;
    return PgnTextGames(*contents, error);
}

std::optional<PgnFileGames> PgnTextGames(const std::string& contents, std::string& error) {
    std::vector<PgnGameText> games = SplitPgnGames(contents);
    if (games.empty()) {
        error = "the file holds no game";
        return std::nullopt;
    }
    return PgnFileGames{std::move(games), StampOf(contents)};
}

std::optional<PgnFileGames> PastedPgnGames(const std::string& text, std::string& error) {
    if (text.size() > PgnFileLimit) {
        error = TooLargeProblem();
        return std::nullopt;
    }
    if (!LooksLikeText(text)) {
        error = NotPgnProblem();
        return std::nullopt;
    }
    return PgnTextGames(text, error);
}

bool ReplaceGameInFile(PgnGameSource& source, const std::string& gameText, std::string& error) {
    const std::optional<std::string> contents = ReadPgnText(source.Path, error);
    if (!contents)
        return false;
    // The bounds are checked as well as the stamp, since substr throws on a start past the end and
    // End - Begin would wrap round if they were swapped.
    if (StampOf(*contents) != source.Stamp || source.Begin > source.End ||
        source.End > contents->size()) {
        error = "the file has changed since the game was read from it, so it was left as it "
                "was; save the game under another name";
        return false;
    }
    const std::string_view oldGame =
        std::string_view(*contents).substr(source.Begin, source.End - source.Begin);
    const std::string game = InLineEndsOf(*contents, oldGame, WithoutFinalLineEnd(gameText));
    const std::string replaced =
        contents->substr(0, source.Begin) + game + contents->substr(source.End);
    if (!SaveTextFile(source.Path, replaced, error))
        return false;
    // Lets the same source be saved again: with Begin at 100 and 250 bytes written, End becomes
    // 350. The length is that after the line ends were converted. A failed save leaves the source
    // as it was.
    source.End = source.Begin + game.size();
    source.Stamp = StampOf(replaced);
    return true;
}

bool SaveTextFile(const std::string& path, const std::string& text, std::string& error) {
    error.clear();
    const std::optional<std::filesystem::path> file = FinalTarget(path, error);
    if (!file)
        return false;
    const std::optional<struct stat> existing = StatusOf(*file);
    // Asked before anything is written, because a rename needs leave to write in the folder only
    // and would replace a protected file.
    if (existing && IsWriteProtected(*file, *existing)) {
        error = "the file is write-protected, so it was left as it was; save under another name "
                "or make the file writable first";
        return false;
    }
    // Only a regular file that exists may be written over; a device or a pipe may not.
    const bool overwritable = existing && S_ISREG(existing->st_mode);
    const std::filesystem::path folder = FolderOf(*file);
    std::string temporary;
    const int descriptor = CreateTemporaryFile(folder, temporary);
    if (descriptor < 0) {
        // Saved first, as building the message may change errno.
        const int code = errno;
        const std::string refusal = "cannot create a file in the folder " + folder.string() + ": " +
                                    WhyTheFolderRefuses(code);
        if (overwritable && WriteInPlace(*file, text, error))
            return true;
        error = overwritable ? refusal + ", nor write over the file: " + error : refusal;
        return false;
    }
    return WriteTemporaryFile(descriptor, temporary, NewFileMode(existing), text, error) &&
           MoveIntoPlace(temporary, *file, overwritable, text, error);
}
