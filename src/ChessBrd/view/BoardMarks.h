#pragma once

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/model/Move.h"
#include "platform/Types.h"

#include <QRect>
#include <array>
#include <bitset>
#include <cstdint>

class TBoardHand;
class TCanvas;
class TChessGame;
struct TBoardGeometry;

// The marks on the board's squares: the last move framed, the held piece's square framed and
// its targets dotted or ringed. They lie on the square under its piece, so every repaint of a
// square draws them from what was last decided to show.
class TBoardMarks {
public:
    using SquareSet = std::bitset<65>;

    TBoardMarks(const TChessGame& game, const TBoardHand& hand) : Game(game), Hand(hand) {}

    // The squares a held piece may go to are shown: a dot on an empty square, a ring around a
    // piece it can take.
    bool ShowLegalMoves() const { return FShowLegalMoves; }
    void SetShowLegalMoves(bool value) { FShowLegalMoves = value; }

    // Takes on what is to show now, and answers the squares whose marks have changed.
    SquareSet Update();
    // At a full repaint, what shows is decided afresh.
    void DrawAll(TCanvas& canvas, const TBoardGeometry& geometry);
    void DrawOn(TCanvas& canvas, Square square, const TBoardGeometry& geometry) const;
    bool PieceInHand(Square square) const;

private:
    enum SquareMark : std::uint8_t { LastMoveMark = 1, HeldMark = 2, TargetMark = 4 };
    using SquareMarks = std::array<std::uint8_t, 65>;

    Move LastMoveOnShow() const;
    SquareMarks Wanted() const;
    static void DrawFrame(TCanvas& canvas, const QRect& cell, int width, TColor color);
    static void DrawTarget(TCanvas& canvas, const QRect& cell, int size, bool taking);

    const TChessGame& Game;
    const TBoardHand& Hand;
    bool FShowLegalMoves = true;
    SquareMarks Shown{}; // as drawn
};
