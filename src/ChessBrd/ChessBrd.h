#pragma once

// TChessBrd: a chess board control, the view of a game arbiter (TGameArbiter) that owns the
// game and its seats: it draws the game and announces its steps as the game reports them,
// turns mouse drags into the user's moves, and runs the arbiter's engine on a worker thread.

#include "ChessBrd/ArbiterView.h"
#include "ChessBrd/ChessEvents.h"
#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/GameView.h"
#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/view/BoardLook.h"
#include "ChessBrd/view/BoardMarks.h"
#include "ChessBrd/view/BoardMouse.h"
#include "ChessBrd/view/BoardPainter.h"
#include "ChessBrd/view/MoveAnimation.h"
#include "ChessBrd/view/PieceImages.h"
#include "ChessBrd/view/PromotionChoice.h"
#include "platform/Bitmap.h"
#include "platform/DragImage.h"
#include "platform/Font.h"
#include "platform/GraphicControl.h"
#include "platform/Types.h"

#include <array>
#include <memory>
#include <span>
#include <string>

class TEngineWorker;

class TChessBrd : public TGraphicControl {
    Q_OBJECT

    friend class TGameView;
    friend class TArbiterView;

public:
    // A board placed in a form editor (designing) draws itself but has no engine.
    explicit TChessBrd(QWidget* parent = nullptr, bool designing = false);
    ~TChessBrd() override;

    // ---- Game model: position and record ----
    // The game on the board, to read; it changes through the board's own methods.
    const TChessGame& Game() const { return FGame; }
    // Shows the position and record of another game, which go on from there; the board's own
    // settings (PromotionPiece, NetworkPlaysWhite/Black) stay as they are. How the game's last
    // move left it is announced as when that move was made: OnCheck, OnMate or OnStaleMate,
    // OnNoMatingMaterial, OnThreefoldPosition and OnDraw, with GameOver.
    void LoadGame(const TChessGame& game);
    std::string Position() const { return FGame.Position(); }
    void SetPosition(const std::string& text);
    bool WhiteToMove() const { return FGame.WhiteToMove(); }
    void SetWhiteToMove(bool value);
    CastleSet CastlingAllowed() const { return FGame.CastlingAllowed(); }
    void SetCastlingAllowed(CastleSet value) { FArbiter.SetCastlingAllowed(value); }
    Square EnPassant() const { return FGame.EnPassant(); }
    void SetEnPassant(Square value);
    int CurrentMove() const { return FGame.CurrentMove(); }
    // Published and kept for hosts that set them; they do nothing, and nothing here calls them.
    void SetCurrentMove(int) {}
    std::string Version() const { return {}; }
    void SetVersion(const std::string&) {}

    int FirstMove() const { return FGame.FirstMove(); }
    bool FirstWhite() const { return FGame.FirstWhite(); }
    int LastMove() const { return FGame.LastMove(); }
    bool LastWhite() const { return FGame.LastWhite(); }
    int ShownMove() const { return FGame.ShownMove(); }
    bool ShownWhite() const { return FGame.ShownWhite(); }
    bool GameOver() const { return FGame.GameOver(); }
    char PromotionPiece() const { return FGame.PromotionPiece(); }
    // The 66 slots: 0 for None, 1..64 for A8..H1, 65 the terminating zero.
    const std::array<char, 66>& BoardSlots() const { return FGame.BoardSlots(); }
    // The record entry of the position (move, side); an entry never written reads empty.
    const MoveInfo& RecordEntry(int move, bool white) const {
        return FGame.RecordEntry(move, white);
    }

    void NewGame();
    void ResetGame();
    bool IsThreefoldRepetition() const { return FGame.IsThreefoldRepetition(); }

    // ---- Rules (queries; they change nothing) ----
    int ColorOfPiece(Square sq) const { return FGame.ColorOfPiece(sq); }
    static int FileOfSquare(Square sq) { return TChessGame::FileOfSquare(sq); }
    static int RankOfSquare(Square sq) { return TChessGame::RankOfSquare(sq); }
    static Square SquareOfFileRank(int file, int rank) {
        return TChessGame::SquareOfFileRank(file, rank);
    }
    bool IsLegalMove(Square oldSq, Square newSq) const { return FGame.IsLegalMove(oldSq, newSq); }
    bool WhiteKingAttackedAfter(Square oldSq, Square newSq) const {
        return FGame.WhiteKingAttackedAfter(oldSq, newSq);
    }
    bool BlackKingAttackedAfter(Square oldSq, Square newSq) const {
        return FGame.BlackKingAttackedAfter(oldSq, newSq);
    }
    bool HasLegalMove() const { return FGame.HasLegalMove(); }

    // ---- Making moves, taking back and replaying ----
    bool MakeMove(Square oldSq, Square newSq);
    bool MoveFromDrop(Square oldSq, Square newSq);
    bool MoveBack();
    bool MoveForward();
    bool GoToPosition(int move, bool white);

    // ---- Engine hand-off ----
    void HaltEngine();
    // Another runner takes the computer's seats, or the built-in engine takes them back; the
    // computer's turn starts again with it.
    void UseEngineRunner(std::unique_ptr<TEngineRunner> runner);
    void UseBuiltInEngine();
    bool BuiltInEngine() const { return Engine != nullptr; }
    void StartComputerTurn();
    bool EngineHalted() const { return FArbiter.Halted(); }
    bool Thinking() const;
    // Published and kept; Thinking is the arbiter's to say.
    void SetThinking(bool) {}
    bool ComputerPlaysWhite() const { return FArbiter.ComputerPlaysWhite(); }
    void SetComputerPlaysWhite(bool value);
    bool ComputerPlaysBlack() const { return FArbiter.ComputerPlaysBlack(); }
    void SetComputerPlaysBlack(bool value);
    int SearchDepth() const { return FArbiter.SearchDepth(); }
    void SetSearchDepth(int value);
    // The engine plays as a beginner instead of searching to SearchDepth: it looks one move
    // ahead, overlooks some captures and picks at random among the moves near the best. Read
    // once per search, like SearchDepth.
    bool Beginner() const { return FArbiter.Beginner(); }
    void SetBeginner(bool value) { FArbiter.SetBeginner(value); }
    // While Thinking: the depths the search has finished, out of the depth it searches to.
    int ThinkingDepthDone() const;
    int ThinkingDepth() const;
    // While Thinking: the engine plays the best move of its last finished depth at once, or as
    // soon as its first depth is finished. Otherwise nothing.
    void MoveNow();
    TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
    void SetThinkingPriority(TThreadPriority value);
    bool CustomEngine() const { return FArbiter.CustomEngine(); }
    void SetCustomEngine(bool value);
    bool NetworkPlaysWhite() const { return FGame.NetworkPlaysWhite(); }
    void SetNetworkPlaysWhite(bool value);
    bool NetworkPlaysBlack() const { return FGame.NetworkPlaysBlack(); }
    void SetNetworkPlaysBlack(bool value);

    // ---- Look and feel ----
    bool BoardLines() const { return Painter.Look().BoardLines; }
    void SetBoardLines(bool value);
    const TBitmap& BorderBitmap() const { return Painter.Look().BorderBitmap; }
    void SetBorderBitmap(const TBitmap& value);
    TColor BorderColor() const { return Painter.Look().BorderColor; }
    void SetBorderColor(TColor value);
    const TFont& CoordFont() const { return Painter.Look().CoordFont; }
    void SetCoordFont(const TFont& value);
    const TBitmap& CustomPieceSet() const { return Painter.CustomPieceSet(); }
    // Null brings back the built-in set; a bitmap that is no piece set is ignored.
    void SetCustomPieceSet(const TBitmap* value);
    CoordSet DisplayCoords() const { return Painter.Look().Coords; }
    void SetDisplayCoords(CoordSet value);
    const TPen& LineStyle() const { return Painter.Look().LineStyle; }
    void SetLineStyle(const TPen& value);
    int SizeOfBorder() const { return Painter.Geometry().BorderSize; }
    void SetSizeOfBorder(int value);
    int SizeOfSquare() const { return Painter.Geometry().SquareSize; }
    void SetSizeOfSquare(int value);
    TColor SquareColorDark() const { return Painter.Look().SquareColorDark; }
    void SetSquareColorDark(TColor value);
    TColor SquareColorLight() const { return Painter.Look().SquareColorLight; }
    void SetSquareColorLight(TColor value);
    const TBitmap& SquareDark() const { return Painter.Look().SquareDark; }
    void SetSquareDark(const TBitmap& value);
    const TBitmap& SquareLight() const { return Painter.Look().SquareLight; }
    void SetSquareLight(const TBitmap& value);
    bool WhiteOnTop() const { return Painter.Geometry().WhiteOnTop; }
    void SetWhiteOnTop(bool value);
    // The board takes the largest whole-pixel squares that fit the control, centred in it, and
    // its pieces are drawn at the squares' size; the host sizes the control, as a window's
    // layout does. Off, the board sizes the control after its squares, and the pieces keep the
    // piece set's size.
    bool FitToWidget() const { return Painter.FitToWidget(); }
    void SetFitToWidget(bool value);

    // ---- Mouse, animation and resizing ----
    bool AnimateMoves() const { return Animation.Enabled(); }
    void SetAnimateMoves(bool value) { Animation.SetEnabled(value); }
    int AnimationDelay() const { return Animation.Delay(); }
    void SetAnimationDelay(int value) { Animation.SetDelay(value); }
    bool Resizable() const { return Mouse.Resizable(); }
    void SetResizable(bool value) { Mouse.SetResizable(value); }
    int ResizeMinSize() const { return Mouse.ResizeMinSize(); }
    void SetResizeMinSize(int value);
    int ResizeMaxSize() const { return Mouse.ResizeMaxSize(); }
    void SetResizeMaxSize(int value);
    // A pawn dropped on its last rank waits for the user to pick its new piece, instead of
    // becoming PromotionPiece at once.
    bool AskPromotionPiece() const { return Promotion.Ask(); }
    void SetAskPromotionPiece(bool value) { Promotion.SetAsk(value); }
    // A click on a piece of the user's side to move marks it, and a click on one of its
    // targets then plays it as a drop there would. The piece marked, None when there is none.
    Square MarkedSquare() const { return Mouse.MarkedSquare(); }
    // The squares a marked or dragged piece may go to are shown: a dot on an empty square, a
    // ring around a piece it can take.
    bool ShowLegalMoves() const { return Marks.ShowLegalMoves(); }
    void SetShowLegalMoves(bool value);

    // ---- The arbiter: who plays, take-back and replay for a host that seats a user ----
    TGameArbiter& Arbiter() { return FArbiter; }
    const TGameArbiter& Arbiter() const { return FArbiter; }

    // ---- Events ----
    TCaptureEvent OnCapture;
    TMoveEvent OnCastle;
    TMoveEvent OnCheck;
    TNotifyEvent OnDraw;
    TOneSquareEvent OnIllegalMove;
    TMoveEvent OnLegalMove;
    TMoveEvent OnMate;
    TNotifyEvent OnNoMatingMaterial;
    TNotifyEvent OnPaint;
    TPromotionEvent OnPromotion;
    TMoveEvent OnStaleMate;
    TThinkEvent OnCalculateMove;
    TMoveEvent OnCalculationFailed;
    TNotifyEvent OnThreefoldPosition;

signals:
    // The game has changed: a move of either side, a take-back or replay, a new or loaded game,
    // a position set up. Emitted once the change is complete, so that a host that keeps the
    // game sees every change in one place.
    void GameChanged();
    // The computer is to move and the built-in engine has been given its turn.
    void ComputerTurnStarted();

public:
    // ---- Drawing (used by moves, take-backs and drags) ----
    void PaintSquare(Square square) { Painter.PaintSquare(square); }
    void DrawPiece(Square square, char piece) { Painter.DrawPiece(square, piece); }
    void DrawGridLines() { Painter.DrawGridLines(); }
    bool IsLightSquare(Square square) const { return TBoardPainter::IsLightSquare(square); }
    int ImageIndexOf(char piece) const { return Painter.PieceImages().IndexOf(piece); }
    int PieceImageSize() const { return Painter.PieceImages().Size(); }
    static bool IsValidPieceSet(const TBitmap* bitmap) {
        return TPieceImages::IsValidPieceSet(bitmap);
    }
    static bool HasImage(const TBitmap* bitmap) { return TPieceImages::HasImage(bitmap); }

protected:
    void Paint() override;
    void Loaded() override;
    // The inherited handling comes first, then the board's mouse.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        TGraphicControl::MouseDown(button, shift, x, y);
        Mouse.Down(x, y);
    }
    void MouseMove(TShiftState shift, int x, int y) override {
        TGraphicControl::MouseMove(shift, x, y);
        Mouse.Move(shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        TGraphicControl::MouseUp(button, shift, x, y);
        Mouse.Up();
    }
    void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override {
        TGraphicControl::DragOver(source, x, y, state, accept);
        Mouse.DragOver(source, x, y, accept);
    }
    void DragDrop(TObject* source, int x, int y) override {
        TGraphicControl::DragDrop(source, x, y);
        Mouse.DragDrop(source, x, y);
    }
    void DragCanceled() override { Mouse.DragCanceled(); }
    void DragLost() override { Mouse.DragLost(); }
    void ClickedAt(int x, int y) override {
        TGraphicControl::ClickedAt(x, y);
        Mouse.ClickedAt(x, y);
    }
    // Runs the custom-engine check after the inherited handling of every event.
    bool event(QEvent* event) override;

private:
    // ---- Drawing the game's steps ----
    void ShowPieceLeaving(Square oldSq, Square newSq) {
        Animation.ShowPieceLeaving(oldSq, newSq, Mouse.Dropped(oldSq, newSq));
    }
    void RedrawSquares(std::span<const Square> squares) { Painter.RedrawSquares(squares); }
    // A size the board takes is drawn at the next paint request; a board that fits its control
    // leaves the control's size to the host.
    void FollowSizeChange();

    // ---- Engine hand-off ----
    void CreateEngine();
    // From the first paint on, the arbiter may poll the host's custom engine.
    void StartPolling();

    // The arbiter with its game.
    TGameArbiter FArbiter;
    TChessGame& FGame = FArbiter.Game();
    TGameView GameView{*this};
    TArbiterView ArbiterView{*this};

    // How the engine runs; the worker is the arbiter's, and is null on a board being designed.
    TThreadPriority FThinkingPriority = tpNormal;
    TEngineWorker* Engine = nullptr;

    // The view's parts. The marks ask the mouse what the user holds, so the mouse is made
    // first; it only keeps the parts made after it until the board is built.
    TDragImage DragImage; // the dragged or sliding piece
    TBoardMouse Mouse{*this, FArbiter, Painter, Promotion, DragImage};
    TBoardMarks Marks{FGame, Mouse};
    TBoardPainter Painter{*this, FGame.BoardSlots(), Marks};
    TPromotionChoice Promotion{*this, FArbiter, Painter};
    TMoveAnimation Animation{*this, Painter, DragImage};
};
