#include "ChessBrd/pgn/PgnFile.h"

#include "pgn/PgnTesting.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ContentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

constexpr uid_t Nobody = 65534;

// The superuser ignores permission bits. Where they must hold, the test takes the file system
// rights of an ordinary account for a while.
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (geteuid() != 0)
            return;
        setfsgid(Nobody);
        setfsuid(Nobody);
        Dropped = setfsuid(Nobody) == int(Nobody);
    }
    ~OrdinaryUser() {
        setfsuid(0);
        setfsgid(0);
    }
    bool Failed() const { return geteuid() == 0 && !Dropped; }

private:
    bool Dropped = false;
};

// Writes beyond the limit fail as on a full disk, for the superuser too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        const rlimit limit{bytes, Saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit Saved{};
};

// Each row prepares its folder and names the path saved to, the file whose contents it checks
// afterwards (nothing: no such file) and the message. "@" in a message stands for the folder.
struct SaveCase {
    const char* Name;
    std::function<void(const fs::path& folder)> Prepare;
    std::string SavedTo;
    std::string Checked;
    std::optional<std::string> Contents;
    std::string Message;
    bool NeedsPermissions = false;
    rlim_t RoomOnDisk = RLIM_INFINITY;
};

std::string WithFolder(std::string message, const fs::path& folder) {
    if (const auto at = message.find('@'); at != std::string::npos)
        message.replace(at, 1, folder.string());
    return message;
}

const std::string LongName = std::string(250, 'g') + ".pgn";

const SaveCase SaveCases[] = {
    {"link",
     [](const fs::path& folder) {
         fs::create_directory(folder / "games");
         WriteText(folder / "games/real.pgn", "old");
         fs::create_symlink("games/real.pgn", folder / "link.pgn");
     },
     "link.pgn", "games/real.pgn", "new", ""},
    {"link to no file yet",
     [](const fs::path& folder) { fs::create_symlink("later.pgn", folder / "link.pgn"); },
     "link.pgn", "later.pgn", "new", ""},
    {"write-protected file",
     [](const fs::path& folder) {
         WriteText(folder / "game.pgn", "old");
         fs::permissions(folder / "game.pgn", fs::perms(0444));
     },
     "game.pgn", "game.pgn", "old",
     "the file is write-protected, so it was left as it was; save under another name or make "
     "the file writable first"},
    {"writable file in a write-protected folder",
     [](const fs::path& folder) {
         WriteText(folder / "game.pgn", "old text, longer than the new");
         fs::permissions(folder, fs::perms(0555));
     },
     "game.pgn", "game.pgn", "new", "", true},
    {"writable file in a write-protected folder, no room for the new text",
     [](const fs::path& folder) {
         WriteText(folder / "game.pgn", "ol");
         fs::permissions(folder, fs::perms(0555));
     },
     "game.pgn", "game.pgn", "ol",
     "cannot create a file in the folder @: the folder is write-protected (Permission denied), "
     "nor write over the file: File too large",
     true, 2},
    {"new file in a write-protected folder",
     [](const fs::path& folder) { fs::permissions(folder, fs::perms(0555)); }, "game.pgn",
     "game.pgn", std::nullopt,
     "cannot create a file in the folder @: the folder is write-protected (Permission denied)",
     true},
    {"254-byte name", [](const fs::path& folder) { WriteText(folder / LongName, "old"); }, LongName,
     LongName, "new", ""},
};

// Saving goes through links to their files, refuses write-protected files, writes in place
// where the folder takes no new file, and says which folder refused; nothing else is left in
// the folder.
TEST(PgnFile, SavesThroughLinksAndProtectionsOrSaysWhy) {
    for (const SaveCase& row : SaveCases) {
        SCOPED_TRACE(row.Name);
        const fs::path folder = TemporaryFolder() / "files";
        fs::create_directory(folder);
        {
            std::optional<OrdinaryUser> user;
            if (row.NeedsPermissions && geteuid() == 0) {
                if (chown(folder.c_str(), Nobody, Nobody) == 0)
                    user.emplace();
                if (!user || user->Failed()) {
                    std::cout << row.Name
                              << ": skipped, the file system rights of an ordinary "
                                 "account are out of reach\n";
                    continue;
                }
            }
            row.Prepare(folder);
            std::string message;
            bool saved = false;
            {
                FileSizeLimit room(row.RoomOnDisk);
                saved = SaveTextFile((folder / row.SavedTo).string(), "new", message);
            }
            EXPECT_EQ(saved, row.Message.empty());
            EXPECT_EQ(message, WithFolder(row.Message, folder));
            EXPECT_EQ(ContentsOf(folder / row.Checked), row.Contents);
            fs::permissions(folder, fs::perms::owner_all);
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().rfind(".kortalo-", 0), std::string::npos);
        fs::remove_all(folder.parent_path());
    }
}

// In a shared folder such as /tmp only a file's owner may replace it; another account that may
// write to it still saves, over the file in place, which keeps its owner.
TEST(PgnFile, WritesOverAFileItMayNotReplace) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of another account";
    const fs::path folder = TemporaryFolder() / "shared";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms(01777));
    WriteText(folder / "game.pgn", "old text, longer than the new");
    fs::permissions(folder / "game.pgn", fs::perms(0666));
    std::string message;
    {
        OrdinaryUser user;
        if (user.Failed())
            GTEST_SKIP() << "the file system rights of an ordinary account are out of reach";
        EXPECT_TRUE(SaveTextFile((folder / "game.pgn").string(), "new", message)) << message;
    }
    EXPECT_EQ(ContentsOf(folder / "game.pgn"), "new");
    struct stat status {};
    ASSERT_EQ(stat((folder / "game.pgn").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    fs::remove_all(folder.parent_path());
}

} // namespace
