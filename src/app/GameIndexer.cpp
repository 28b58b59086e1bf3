/*
 * Builds the index of a PGN file on a worker thread and hands the rows it finds to the object's
 * own thread. The worker's Read passes each game through TakeGame into Pending; the timer's
 * Collect empties Pending and emits the signals.
 */
#include "GameIndexer.h"

#include <filesystem>
#include <utility>

namespace {

// Often enough that the list grows smoothly and its first rows show at once, seldom enough that
// the window keeps up.
constexpr int CollectMs = 10;

} // namespace

TGameIndexer::TGameIndexer(std::string path, QObject* parent) : QObject(parent) {
    std::error_code ignored;
    FileSize = std::filesystem::file_size(path, ignored);
    connect(&Poll, &QTimer::timeout, this, &TGameIndexer::Collect);
    Poll.start(CollectMs);
    // Started last, because the thread reads FileSize without the lock.
    Reader = std::thread([this, path = std::move(path)] { Read(path); });
}

TGameIndexer::~TGameIndexer() {
    Cancelled = true;
    if (Reader.joinable())
        Reader.join();
}

const TPgnIndex& TGameIndexer::Finish() {
    if (Reader.joinable())
        Reader.join();
    // Games read since the last timer tick are still pending; this delivers them, and Ended if it
    // is due, before the index is returned.
    Collect();
    return Index;
}

void TGameIndexer::Read(const std::string& path) {
    std::string error;
    const bool read = Index.Build(path, error, [this](const PgnGameText& game, std::uintmax_t at) {
        return TakeGame(game, at);
    });
    const std::lock_guard lock(Shared);
    ReadingEnded = true;
    BytesRead = FileSize;
    if (!read)
        EndProblem = error;
}

bool TGameIndexer::TakeGame(const PgnGameText& game, std::uintmax_t bytesRead) {
    PgnGameListRow row = GameListRow(game, int(++Counted));
    {
        const std::lock_guard lock(Shared);
        Pending.push_back(std::move(row));
        BytesRead = bytesRead;
    }
    if (AfterGameForTesting)
        AfterGameForTesting(Counted);
    return !Cancelled;
}

void TGameIndexer::Collect() {
    std::vector<PgnGameListRow> rows;
    std::uintmax_t bytesRead = 0;
    bool ended = false;
    {
        const std::lock_guard lock(Shared);
        // Swapping keeps the lock short, and the signals go out after it is released.
        rows.swap(Pending);
        bytesRead = BytesRead;
        ended = ReadingEnded;
        if (ended)
            Error = EndProblem;
    }
    if (!rows.empty()) {
        Found += rows.size();
        emit RowsFound(rows, bytesRead, FileSize);
    }
    // Collect can run again from Finish after the end was seen; Done keeps Ended to one emission.
    if (ended && !Done) {
        Done = true;
        Poll.stop();
        emit Ended();
    }
}
