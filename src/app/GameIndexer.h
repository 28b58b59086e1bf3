#pragma once

// A PGN file indexed on a thread of its own, so that the window lists the first games while the
// rest are still being read: the window's thread takes the rows of the games found as they
// come, with how far the reading has gone, at short intervals. The two threads share only what
// a standard mutex guards.

#include "ChessBrd/pgn/PgnGameList.h"
#include "ChessBrd/pgn/PgnIndex.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TGameIndexer : public QObject {
    Q_OBJECT

public:
    // Called on the indexing thread after each game, with the number of games found: a test
    // holds the reading here to see the list while it is still growing.
    static inline std::function<void(std::size_t games)> AfterGameForTesting;

    // Starts reading the file at once.
    explicit TGameIndexer(std::string path, QObject* parent = nullptr);
    // Stops the reading where it stands and waits for its thread.
    ~TGameIndexer() override;

    // Waits for the reading to end; then, and only then, the index may be used.
    const TPgnIndex& Finish();
    bool Finished() const { return Done; }
    bool Succeeded() const { return Done && Error.empty(); }
    const std::string& Problem() const { return Error; }
    std::size_t GamesFound() const { return Found; }

signals:
    void RowsFound(const std::vector<PgnGameListRow>& rows, std::uintmax_t bytesRead,
                   std::uintmax_t fileSize);
    void Ended();

private:
    void Read(const std::string& path);
    bool TakeGame(const PgnGameText& game, std::uintmax_t bytesRead);
    // On the window's thread: what the reading found since the last time.
    void Collect();

    TPgnIndex Index;
    std::uintmax_t FileSize = 0;
    std::atomic<bool> Cancelled = false;
    // Of the indexing thread alone.
    std::size_t Counted = 0;
    // Shared, under the mutex.
    std::mutex Shared;
    std::vector<PgnGameListRow> Pending;
    std::uintmax_t BytesRead = 0;
    bool ReadingEnded = false;
    std::string EndProblem;
    // Of the window's thread alone.
    QTimer Poll;
    std::size_t Found = 0;
    bool Done = false;
    std::string Error;
    std::thread Reader;
};
