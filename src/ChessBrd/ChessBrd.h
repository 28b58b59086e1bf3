#pragma once

// TChessBrd: a chess board control, the view of a game arbiter (TGameArbiter) that owns the
// game and its seats: it draws the game and announces its steps as the game reports them,
// turns mouse drags into the user's moves, and runs the arbiter's engine on a worker thread.

#include "ChessBrd/ChessEvents.h"
#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/view/ArbiterView.h"
#include "ChessBrd/view/BoardGeometry.h"
#include "ChessBrd/view/BoardMarks.h"
#include "ChessBrd/view/BoardMouse.h"
#include "ChessBrd/view/GameView.h"
#include "ChessBrd/view/MarkWatch.h"
#include "ChessBrd/view/PieceImages.h"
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
class TPictureChooser;

enum DisplayCoords : std::uint8_t { West, North, East, South };
using CoordSet = SmallSet<DisplayCoords>;

class TChessBrd : public TGraphicControl {
    Q_OBJECT

    friend class TGameView;
    friend class TArbiterView;
    friend class TBoardMarks;
    friend class TBoardMouse;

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
    bool BoardLines() const { return FBoardLines; }
    void SetBoardLines(bool value);
    const TBitmap& BorderBitmap() const { return FBorderBitmap; }
    void SetBorderBitmap(const TBitmap& value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);
    const TFont& CoordFont() const { return FCoordFont; }
    void SetCoordFont(const TFont& value);
    const TBitmap& CustomPieceSet() const { return FCustomPieceSet; }
    // Null brings back the built-in set; a bitmap that is no piece set is ignored.
    void SetCustomPieceSet(const TBitmap* value);
    CoordSet DisplayCoords() const { return FDisplayCoords; }
    void SetDisplayCoords(CoordSet value);
    const TPen& LineStyle() const { return FLineStyle; }
    void SetLineStyle(const TPen& value);
    int SizeOfBorder() const { return FSizeOfBorder; }
    void SetSizeOfBorder(int value);
    int SizeOfSquare() const { return FSizeOfSquare; }
    void SetSizeOfSquare(int value);
    TColor SquareColorDark() const { return FSquareColorDark; }
    void SetSquareColorDark(TColor value);
    TColor SquareColorLight() const { return FSquareColorLight; }
    void SetSquareColorLight(TColor value);
    const TBitmap& SquareDark() const { return FSquareDark; }
    void SetSquareDark(const TBitmap& value);
    const TBitmap& SquareLight() const { return FSquareLight; }
    void SetSquareLight(const TBitmap& value);
    bool WhiteOnTop() const { return FWhiteOnTop; }
    void SetWhiteOnTop(bool value);
    // The board takes the largest whole-pixel squares that fit the control, centred in it, and
    // its pieces are drawn at the squares' size; the host sizes the control, as a window's
    // layout does. Off, the board sizes the control after its squares, and the pieces keep the
    // piece set's size.
    bool FitToWidget() const { return FFitToWidget; }
    void SetFitToWidget(bool value);

    // ---- Mouse, animation and resizing ----
    bool AnimateMoves() const { return FAnimateMoves; }
    void SetAnimateMoves(bool value) { FAnimateMoves = value; }
    int AnimationDelay() const { return FAnimationDelay; }
    void SetAnimationDelay(int value) { FAnimationDelay = value; }
    bool Resizable() const { return FResizable; }
    void SetResizable(bool value) { FResizable = value; }
    int ResizeMinSize() const { return FResizeMinSize; }
    void SetResizeMinSize(int value);
    int ResizeMaxSize() const { return FResizeMaxSize; }
    void SetResizeMaxSize(int value);
    // A pawn dropped on its last rank waits for the user to pick its new piece, instead of
    // becoming PromotionPiece at once.
    bool AskPromotionPiece() const { return FAskPromotionPiece; }
    void SetAskPromotionPiece(bool value) { FAskPromotionPiece = value; }
    // A click on a piece of the user's side to move marks it, and a click on one of its
    // targets then plays it as a drop there would. The piece marked, None when there is none.
    Square MarkedSquare() const { return FMarkedSquare; }
    // The squares a marked or dragged piece may go to are shown: a dot on an empty square, a
    // ring around a piece it can take.
    bool ShowLegalMoves() const { return FShowLegalMoves; }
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
    void PaintSquare(Square square);
    void DrawPiece(Square square, char piece);
    void DrawGridLines();
    bool IsLightSquare(Square square) const;
    int ImageIndexOf(char piece) const { return PieceImages.IndexOf(piece); }
    int PieceImageSize() const { return PieceImages.Size(); }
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
    void ShowPieceLeaving(Square oldSq, Square newSq);
    void RedrawSquares(std::span<const Square> squares);

    // ---- Drawing ----
    void PaintBorder();
    void PaintSquares();
    void DrawPieces();
    void BuildPieceImages();
    void ApplySizeRule();
    void FitBoardToControl();
    bool PieceImagesOutOfDate() const;
    void PaintOutsideBoard(TCanvas& canvas);
    void FinishFirstPaint();
    void DrawCoordinates(TCanvas& canvas);
    void PaintSquaresOfColor(TCanvas& canvas, bool light);
    void FillWithSquareLook(TCanvas& canvas, bool light);
    // Where the squares lie now.
    TBoardGeometry Geometry() const {
        return {BoardOrigin, FSizeOfSquare, FSizeOfBorder, FWhiteOnTop};
    }
    QRect SquareArea() const { return Geometry().SquareArea(); }
    QRect BoardRect() const { return Geometry().BoardRect(); }
    QRect CellRect(Square square) const { return Geometry().CellRect(square); }
    std::array<QLine, 14> GridLines() const { return Geometry().GridLines(); }

    // ---- Mouse and resizing ----
    Square SquareAt(int x, int y) const { return Geometry().SquareAt(x, y); }
    QPoint SquareTopLeft(Square square) const { return Geometry().SquareTopLeft(square); }
    QWidget* HostWindow() const { return Mouse.HostWindow(); }
    QPoint InHostWindow(QPoint point) const { return Mouse.InHostWindow(point); }
    void PutDraggedPieceBack() { Mouse.PutDraggedPieceBack(); }
    bool DropAllowed(Square from, Square to) const { return Mouse.DropAllowed(from, to); }
    void Unmark() { Mouse.Unmark(); }
    // The drop of a pawn on its last rank, when the user is asked: the move is made once the
    // piece is picked, and the pawn goes back when the choice is cancelled.
    bool OfferPromotionChoice(Square oldSq, Square newSq);
    void PlayChosenPromotion(int option);

    // ---- Marks: the last move, the marked or dragged piece and its targets ----
    // Repaints the squares whose marks have changed.
    void RefreshMarks() { Marks.Refresh(); }

    // ---- Animation ----
    void AnimateMove(Square from, Square to, int delay);
    void SlidePiece(Square from, Square to, int delay);
    void AnimateLine(int x1, int y1, int x2, int y2, int delay);
    void AnimateAlongX(int x1, int x2, int y, int delay);
    void AnimateAlongY(int y1, int y2, int x, int delay);
    void AnimateStep(int x, int y, int delay);

    // ---- Engine hand-off ----
    void CreateEngine();
    // From the first paint on, the arbiter may poll the host's custom engine.
    void StartPolling();

    // The arbiter with its game, and the game's squares as the drawing reads them.
    TGameArbiter FArbiter;
    TChessGame& FGame = FArbiter.Game();
    TGameView GameView{*this};
    TArbiterView ArbiterView{*this};
    const std::array<char, 66>& Board = FGame.BoardSlots();

    // How the engine runs; the worker is the arbiter's, and is null on a board being designed.
    TThreadPriority FThinkingPriority = tpNormal;
    TEngineWorker* Engine = nullptr;

    // Look and feel.
    bool FBoardLines = false;
    TBitmap FBorderBitmap;
    TColor FBorderColor = clBlack;
    TFont FCoordFont;
    TBitmap FCustomPieceSet;
    CoordSet FDisplayCoords;
    TPen FLineStyle;
    int FSizeOfBorder = 24;
    int FSizeOfSquare = 40;
    TColor FSquareColorDark = clGray;
    TColor FSquareColorLight = clSilver;
    TBitmap FSquareDark;
    TBitmap FSquareLight;
    bool FWhiteOnTop = false;
    bool FFitToWidget = false;
    TPieceImages PieceImages;
    bool FirstPaintDone = false;
    QPoint BoardOrigin{24, 24}; // top-left pixel of the square area

    // Mouse, animation and resizing.
    bool FAnimateMoves = true;
    int FAnimationDelay = 0;
    bool FResizable = false;
    int FResizeMinSize = 100;
    int FResizeMaxSize = 1000;
    Square DragFromSquare = None;
    Square DropSquare = None;
    TBoardMouse Mouse{*this};
    TDragImage DragImage; // the dragged or sliding piece
    bool FAskPromotionPiece = false;
    TPictureChooser* PromotionChooser = nullptr; // a child widget, made at the first choice
    Square FMarkedSquare = None;
    bool FShowLegalMoves = true;
    TBoardMarks Marks{*this};
    TMarkWatch MarkWatch{*this};
};
