// Searches whatever position the bytes describe, and checks that making and unmaking every
// move restores the engine's board exactly.

#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/EngineNotation.h"
#include "FuzzInput.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// Each side gets at most the material of a game with a promotion or two: a board crowded with
// queens makes every search explode in captures without telling anything new.
constexpr int MostOfEach[12] = {8, 2, 2, 2, 2, 1, 8, 2, 2, 2, 2, 1};

EnginePosition PositionOf(TFuzzInput& input) {
    EnginePosition position;
    int placed[12] = {};
    for (char& square : position.Placement) {
        std::uint8_t byte = input.Byte();
        std::size_t kind = (byte / 4) % PieceLetters.size();
        bool piece = byte % 4 == 1 && placed[kind] < MostOfEach[kind];
        placed[kind] += piece;
        square = piece ? PieceLetters[kind] : ' ';
    }
    position.WhiteToMove = input.Byte() & 1;
    position.Castling = CastleSet(input.Byte() & 15);
    position.EnPassant = Square(input.Byte() % 65);
    return position;
}

void CheckMakeUnmakeRestores(TChessEngine& engine) {
    engine.GenerateMoves();
    for (const MoveEntry& entry : engine.MovesAtPly()) {
        EngineBoard before = engine.Board();
        if (engine.EngineMakeMove(entry.Move))
            engine.EngineUnmakeMove();
        if (!(engine.Board() == before)) {
            std::fprintf(stderr, "make and unmake of %s did not restore the board\n",
                         MoveText(entry.Move).c_str());
            std::abort();
        }
    }
}

// A crowded position can keep the capture search busy for minutes, as it would in the game; the
// board then halts it. So does this watchdog, which also proves that a halt ends any search.
void SearchWithinASecond(TChessEngine& engine, const EnginePosition& position, int depth) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, std::chrono::seconds(1), [&] { return done; }))
            engine.StopRequested = true;
    });
    const auto start = std::chrono::steady_clock::now();
    engine.ChooseMove(position, depth);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
        std::fprintf(stderr, "a halted search went on for more than nine seconds\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const EnginePosition position = PositionOf(input);
    const int depth = 1 + input.Byte() % 3;
    TChessEngine engine;

    engine.LoadPosition(position);
    CheckMakeUnmakeRestores(engine);
    engine.LoadPosition(position);
    engine.Perft(2);
    SearchWithinASecond(engine, position, depth);
    return 0;
}
