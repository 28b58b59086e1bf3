#include "ChessBrd/pgn/PgnFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// PGN is text: a control character other than the white space ones means some other file.
bool LooksLikeText(const std::string& contents) {
    return std::none_of(contents.begin(), contents.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f' && c != '\v';
    });
}

std::string Reason() {
    return std::strerror(errno);
}

// A file written anew gets the mode the user's umask gives; one written over keeps its own.
mode_t NewFileMode(const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = write(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= std::size_t(written);
    }
    return true;
}

} // namespace

std::optional<std::vector<PgnGameText>> ReadPgnFile(const std::string& path, std::string& error) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read the file: " + code.message();
        return std::nullopt;
    }
    if (size > PgnFileLimit) {
        error = "the file is larger than " + std::to_string(PgnFileLimit / (1024 * 1024)) +
                " MB, too large for a game";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (!LooksLikeText(contents)) {
        error = "the file is not a PGN text";
        return std::nullopt;
    }
    std::vector<PgnGameText> games = SplitPgnGames(contents);
    if (games.empty()) {
        error = "the file holds no game";
        return std::nullopt;
    }
    return games;
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    error.clear();
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        error = Reason();
        return false;
    }
    const bool written = fchmod(descriptor, NewFileMode(path)) == 0 && WriteAll(descriptor, text) &&
                         fsync(descriptor) == 0;
    if (!written)
        error = Reason();
    if (close(descriptor) != 0 && written)
        error = Reason();
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = Reason();
    if (!error.empty())
        std::remove(temporary.c_str());
    return error.empty();
}
