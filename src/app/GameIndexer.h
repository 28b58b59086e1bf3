#pragma once

// A PGN file indexed on a thread of its own, so that the window lists the first games while the
// rest are still being read: the rows of the games found are handed to the window's thread as
// they come, with how far the reading has gone.

#include "ChessBrd/pgn/PgnGameList.h"
#include "ChessBrd/pgn/PgnIndex.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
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
    void HandOver(std::uintmax_t bytesRead);
    void Receive(std::vector<PgnGameListRow> rows, std::uintmax_t bytesRead);
    void End(std::string error);

    TPgnIndex Index;
    std::uintmax_t FileSize = 0;
    std::atomic<bool> Cancelled = false;
    // Of the indexing thread alone.
    std::vector<PgnGameListRow> Batch;
    std::size_t Counted = 0;
    std::int64_t LastHandOver = 0;
    // Of the window's thread alone.
    std::size_t Found = 0;
    bool Done = false;
    std::string Error;
    std::thread Reader;
};
