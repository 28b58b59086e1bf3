#include "GameIndexer.h"

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <utility>

namespace {

// Often enough that the list grows smoothly, seldom enough that the window keeps up.
constexpr std::int64_t HandOverMs = 30;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TGameIndexer::TGameIndexer(std::string path, QObject* parent) : QObject(parent) {
    std::error_code ignored;
    FileSize = std::filesystem::file_size(path, ignored);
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
    // What the thread handed over last is still queued: taken now, in order.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return Index;
}

void TGameIndexer::Read(const std::string& path) {
    std::string error;
    const bool read = Index.Build(path, error, [this](const PgnGameText& game, std::uintmax_t at) {
        return TakeGame(game, at);
    });
    HandOver(FileSize);
    QMetaObject::invokeMethod(
        this, [this, error = read ? std::string() : error]() mutable { End(std::move(error)); },
        Qt::QueuedConnection);
}

// The first two games go at once: they tell whether there is a list to show at all.
bool TGameIndexer::TakeGame(const PgnGameText& game, std::uintmax_t bytesRead) {
    Batch.push_back(GameListRow(game, int(++Counted)));
    if (Counted <= 2 || NowMs() - LastHandOver >= HandOverMs)
        HandOver(bytesRead);
    if (AfterGameForTesting)
        AfterGameForTesting(Counted);
    return !Cancelled;
}

void TGameIndexer::HandOver(std::uintmax_t bytesRead) {
    LastHandOver = NowMs();
    if (Batch.empty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, rows = std::exchange(Batch, {}), bytesRead]() mutable {
            Receive(std::move(rows), bytesRead);
        },
        Qt::QueuedConnection);
}

void TGameIndexer::Receive(std::vector<PgnGameListRow> rows, std::uintmax_t bytesRead) {
    Found += rows.size();
    emit RowsFound(rows, bytesRead, FileSize);
}

void TGameIndexer::End(std::string error) {
    Done = true;
    Error = std::move(error);
    emit Ended();
}
