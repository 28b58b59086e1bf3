// The game without a window: its rules, its record and what it reports to an observer, step by
// step.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"
#include "support/FenSetUp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every report as "Name" or "Name:squares", in order.
class ReportLog : public TGameObserver {
public:
    // One entry per callback, in the order of the calls, so that a test can compare the whole
    // sequence through Joined.
    std::vector<std::string> Lines;
    char PromoteTo = 0; // 0 leaves the game's piece
    bool MateEnds = true;
    bool DrawEnds = true;

    // Only the first entry finds the text empty, since each entry begins with a name, so spaces
    // stand between entries and not at the ends.
    std::string Joined() const {
        std::string text;
        for (const std::string& line : Lines)
            text += (text.empty() ? "" : " ") + line;
        return text;
    }

    void PieceLeaving(Square from, Square to) override { Add("Leaving", {from, to}); }
    void SquaresChanged(std::span<const Square> squares) override {
        Add("Changed", std::vector<Square>(squares.begin(), squares.end()));
    }
    void OnLegalMove(Square o, Square n) override { Add("LegalMove", {o, n}); }
    void OnCapture(Square o, Square n, char captured) override {
        Add(std::string("Capture=") + captured, {o, n});
    }
    // The piece is passed by reference, so the assignment hands the choice back to the game; the
    // line is logged first and does not show the piece chosen.
    void OnPromotion(Square o, Square n, char& piece) override {
        Add("Promotion", {o, n});
        if (PromoteTo)
            piece = PromoteTo;
    }
    void OnCastle(Square o, Square n) override { Add("Castle", {o, n}); }
    void OnCheck(Square o, Square n) override { Add("Check", {o, n}); }
    void OnMate(Square o, Square n) override { Add("Mate", {o, n}); }
    void OnStaleMate(Square o, Square n) override { Add("StaleMate", {o, n}); }
    void OnDraw() override { Add("Draw", {}); }
    void OnNoMatingMaterial() override { Add("NoMatingMaterial", {}); }
    void OnThreefoldPosition() override { Add("Threefold", {}); }
    void OnPaint() override { Add("Paint", {}); }
    bool MateEndsGame() const override { return MateEnds; }
    bool DrawEndsGame() const override { return DrawEnds; }

private:
    // The first square follows a colon and later ones a comma: "Leaving" with {E2, E4} gives
    // "Leaving:e2,e4", while an empty list leaves the bare name, as in "Draw".
    void Add(const std::string& name, const std::vector<Square>& squares) {
        std::string line = name;
        for (std::size_t i = 0; i < squares.size(); ++i) {
            line += i == 0 ? ':' : ',';
            line += SquareName(squares[i]);
        }
        Lines.push_back(line);
    }
};

struct ReportCase {
    const char* Fen;
    Move Played;
    const char* Reports;
    char Became = 0; // the promotion piece the record holds
};

// Squares touched besides the moved piece's own come in a second Changed: h1,f1 for the castling
// rook, d5 for the pawn taken en passant, d8 again once the pawn there has become a piece. Check
// precedes Mate, and the stalemate and the missing material are each named before Draw.
const ReportCase ReportCases[] = {
    {"startpos", {E2, E4}, "Leaving:e2,e4 Changed:e4 LegalMove:e2,e4 Paint"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -",
     {E1, G1},
     "Leaving:e1,g1 Changed:g1 LegalMove:e1,g1 Changed:h1,f1 Castle:e1,g1 Paint"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6",
     {E5, D6},
     "Leaving:e5,d6 Changed:d6 LegalMove:e5,d6 Capture=p:e5,d6 Changed:d5 Paint"},
    {"3r3k/4P3/8/8/8/8/8/K7 w - -",
     {E7, D8},
     "Leaving:e7,d8 Changed:d8 LegalMove:e7,d8 Capture=r:e7,d8 Promotion:e7,d8 Changed:d8 "
     "Check:e7,d8 Paint",
     'q'},
    // A move that names its piece promotes without asking.
    {"3r4/4P3/4k3/8/8/8/8/KR6 w - -",
     {E7, D8, 'n'},
     "Leaving:e7,d8 Changed:d8 LegalMove:e7,d8 Capture=r:e7,d8 Changed:d8 Check:e7,d8 Paint",
     'n'},
    {"6k1/5ppp/8/8/8/8/8/R5K1 w - -",
     {A1, A8},
     "Leaving:a1,a8 Changed:a8 LegalMove:a1,a8 Check:a1,a8 Mate:a1,a8 Paint"},
    {"k7/8/1Q6/8/8/8/8/4K3 w - -",
     {B6, C7},
     "Leaving:b6,c7 Changed:c7 LegalMove:b6,c7 StaleMate:b6,c7 Draw Paint"},
    {"k7/8/8/8/8/8/1n6/2K5 w - -",
     {C1, B2},
     "Leaving:c1,b2 Changed:b2 LegalMove:c1,b2 Capture=n:c1,b2 NoMatingMaterial Draw Paint"},
};

TEST(GameReports, EachStepInTheOrderItHappens) {
    for (const ReportCase& c : ReportCases) {
        // Wrapping the literal in std::string compares characters; two const char pointers would
        // compare addresses.
        TChessGame game = GameFromFen(c.Fen == std::string("startpos")
                                          ? "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"
                                          : c.Fen);
        ReportLog log;
        // The observer is attached after the set-up, so the log holds the reports of the one move
        // alone.
        game.SetObserver(&log);
        ASSERT_TRUE(game.MakeMove(c.Played)) << c.Fen;
        EXPECT_EQ(log.Joined(), c.Reports) << c.Fen;
        // A move is recorded with the position it was played from, one ply before the last, so
        // LastPly() - 1 finds it.
        EXPECT_EQ(game.RecordEntry(game.LastPly() - 1).Move,
                  (Move{c.Played.From, c.Played.To, c.Became}))
            << c.Fen;
        // Naming 'n' in the move leaves the game's own piece at 'q'; an observer's choice, tested
        // below, changes it.
        EXPECT_EQ(game.PromotionPiece(), 'q') << c.Fen;
    }
}

TEST(GameReports, TheObserverChoosesThePromotionPiece) {
    TChessGame game = GameFromFen("3r3k/4P3/8/8/8/8/8/K7 w - -");
    ReportLog log;
    log.PromoteTo = 'n';
    game.SetObserver(&log);
    ASSERT_TRUE(game.MakeMove(E7, E8));
    // The choice is given in lower case, and the board stores the white knight as a capital.
    EXPECT_EQ(game.BoardSlots()[E8], 'N');
    EXPECT_EQ(game.PromotionPiece(), 'n');
    EXPECT_EQ(game.RecordEntry(game.LastPly() - 1).Move, (Move{E7, E8, 'n'}));
}

TEST(GameReports, OnlyAMateOrDrawThatEndsTheGameSetsGameOver) {
    for (bool ends : {true, false}) {
        TChessGame mate = GameFromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - -");
        TChessGame stalemate = GameFromFen("k7/8/1Q6/8/8/8/8/4K3 w - -");
        ReportLog log;
        log.MateEnds = log.DrawEnds = ends;
        mate.SetObserver(&log);
        stalemate.SetObserver(&log);
        ASSERT_TRUE(mate.MakeMove(A1, A8));
        ASSERT_TRUE(stalemate.MakeMove(B6, C7));
        EXPECT_EQ(mate.GameOver(), ends);
        EXPECT_EQ(stalemate.GameOver(), ends);
    }
}

TEST(GameReports, ACopyReportsNothingAndTheOriginalKeepsItsObserver) {
    TChessGame game;
    ReportLog log;
    game.SetObserver(&log);
    // Copying takes the position but not the observer, so the move on trial leaves the log empty.
    TChessGame trial = game;
    ASSERT_TRUE(trial.MakeMove(E2, E4));
    EXPECT_TRUE(log.Lines.empty());
    // The assignment brings the position after e2e4, without which e7e5 would be refused, and
    // leaves the observer of the target in place.
    game = trial;
    ASSERT_TRUE(game.MakeMove(E7, E5));
    EXPECT_FALSE(log.Lines.empty());
}

TEST(GameReports, TakeBackAndReplayReportTheSquaresThatChanged) {
    TChessGame game;
    ASSERT_TRUE(game.MakeMove(E2, E4));
    ASSERT_TRUE(game.MakeMove(D7, D5));
    ASSERT_TRUE(game.MakeMove(E4, D5));
    ReportLog log;
    game.SetObserver(&log);
    ASSERT_TRUE(game.MoveBack());
    // Position (1, White) is the start, two plies back from the position after d7d5, so both
    // pawns' squares are reported at once: d7,d5,e4,e2, in board order from a8 to h1.
    ASSERT_TRUE(game.GoToPosition(1, true));
    ASSERT_TRUE(game.MoveForward());
    EXPECT_EQ(log.Joined(), "Changed:d5,e4 Changed:d7,d5,e4,e2 Changed:e4,e2");
    EXPECT_EQ(FenOfGame(game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST(GameRules, KingInCheckAsTheKingStandsNow) {
    struct Case {
        const char* Fen;
        bool White;
        bool Black;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", false, false},
        {"4k3/8/8/8/8/8/8/r3K3 w - -", true, false},
        {"4k3/8/5N2/8/8/8/8/4K3 b - -", false, true},
        {"4k3/8/8/8/8/8/3p4/4K3 w - -", true, false},
    };
    for (const Case& c : cases) {
        TChessGame game = GameFromFen(c.Fen);
        // true asks about the White king and false about the Black one.
        EXPECT_EQ(game.KingInCheck(true), c.White) << c.Fen;
        EXPECT_EQ(game.KingInCheck(false), c.Black) << c.Fen;
    }
}

// Tries all 64 * 64 pairs of squares at each level and counts the lines of the given depth. The
// depth must be at least 1, as the recursion stops at exactly 1. A promotion counts once per pair
// of squares.
std::uint64_t Perft(TChessGame& game, int depth) {
    std::uint64_t nodes = 0;
    for (int from = A8; from <= H1; ++from)
        for (int to = A8; to <= H1; ++to) {
            if (!game.IsLegalMove(Square(from), Square(to)))
                continue;
            // Moves at the last level are counted without being made; at depth 1 the start gives
            // 20.
            if (depth == 1) {
                ++nodes;
                continue;
            }
            // The move and MoveBack must stay paired, because the loops go on testing legality on
            // the same game.
            game.MakeMove(Square(from), Square(to));
            nodes += Perft(game, depth - 1);
            game.MoveBack();
        }
    return nodes;
}

// Published counts of positions without promotions at these depths, where the game's single
// promotion piece cannot make a difference.
TEST(GameRules, PerftMatchesThePublishedCounts) {
    struct Count {
        const char* Fen;
        int Depth;
        std::uint64_t Nodes;
    };
    const Count counts[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 3, 8902},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2, 2039},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
    };
    for (const Count& count : counts) {
        TChessGame game = GameFromFen(count.Fen);
        EXPECT_EQ(Perft(game, count.Depth), count.Nodes) << count.Fen;
        EXPECT_EQ(FenOfGame(game), FenOfGame(GameFromFen(count.Fen)))
            << "perft must undo its moves";
    }
}

} // namespace
