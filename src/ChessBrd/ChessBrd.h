#pragma once

// TChessBrd: a chess board control that holds a game, knows the rules, draws itself, turns
// mouse drags into moves and lets an engine on a worker thread play either side.

#include "ChessBrd/ChessEvents.h"
#include "ChessBrd/ChessTypes.h"
#include "platform/Bitmap.h"
#include "platform/DragImage.h"
#include "platform/Font.h"
#include "platform/GraphicControl.h"
#include "platform/Types.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TChessThread;
struct EngineMove;
struct EngineTask;
class TImageList;
class TPictureChooser;
class TTimer;

enum DisplayCoords : std::uint8_t { West, North, East, South };
using CoordSet = SmallSet<DisplayCoords>;

class TChessBrd : public TGraphicControl {
    Q_OBJECT

public:
    // A board placed in a form editor (designing) draws itself but has no engine.
    explicit TChessBrd(QWidget* parent = nullptr, bool designing = false);
    ~TChessBrd() override;

    // ---- Game model: position and record ----
    std::string Position() const;
    void SetPosition(const std::string& text);
    bool WhiteToMove() const { return FWhiteToMove; }
    void SetWhiteToMove(bool value);
    CastleSet CastlingAllowed() const { return FCastlingAllowed; }
    void SetCastlingAllowed(CastleSet value) {
        FCastlingAllowed = value;
        LetEngineLookAgain();
    }
    Square EnPassant() const { return FEnPassant; }
    void SetEnPassant(Square value);
    int CurrentMove() const { return FCurrentMove; }
    void SetCurrentMove(int) {}
    std::string Version() const { return {}; }
    void SetVersion(const std::string&) {}

    int FirstMove() const { return FFirstMove; }
    bool FirstWhite() const { return FFirstWhite; }
    int LastMove() const { return FLastMove; }
    bool LastWhite() const { return FLastWhite; }
    int ShownMove() const { return FShownMove; }
    bool ShownWhite() const { return FShownWhite; }
    bool GameOver() const { return FGameOver; }
    char PromotionPiece() const { return FPromotionPiece; }
    // The 66 slots: 0 for None, 1..64 for A8..H1, 65 the terminating zero.
    const std::array<char, 66>& BoardSlots() const { return Board; }
    // The record entry of the position (move, side); an entry never written reads empty.
    const MoveInfo& RecordEntry(int move, bool white) const;

    void NewGame();
    void ResetGame();
    bool IsThreefoldRepetition() const;

    // ---- Rules (queries; they change nothing) ----
    int ColorOfPiece(Square sq) const;
    static int FileOfSquare(Square sq);
    static int RankOfSquare(Square sq);
    static Square SquareOfFileRank(int file, int rank);
    bool IsLegalMove(Square oldSq, Square newSq) const;
    bool WhiteKingAttackedAfter(Square oldSq, Square newSq) const;
    bool BlackKingAttackedAfter(Square oldSq, Square newSq) const;
    bool HasLegalMove() const;

    // ---- Making moves, taking back and replaying ----
    bool MakeMove(Square oldSq, Square newSq);
    bool MoveFromDrop(Square oldSq, Square newSq);
    bool MoveBack();
    bool MoveForward();
    bool GoToPosition(int move, bool white);

    // ---- Engine hand-off ----
    void HaltEngine();
    void StartComputerTurn();
    bool EngineHalted() const { return FEngineHalted; }
    bool Thinking() const;
    void SetThinking(bool) {}
    bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
    void SetComputerPlaysWhite(bool value);
    bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
    void SetComputerPlaysBlack(bool value);
    int SearchDepth() const { return FSearchDepth; }
    void SetSearchDepth(int value);
    TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
    void SetThinkingPriority(TThreadPriority value);
    bool CustomEngine() const { return FCustomEngine; }
    void SetCustomEngine(bool value);
    bool NetworkPlaysWhite() const { return FNetworkPlaysWhite; }
    void SetNetworkPlaysWhite(bool value);
    bool NetworkPlaysBlack() const { return FNetworkPlaysBlack; }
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

    // ---- Drawing (used by moves, take-backs and drags) ----
    void PaintSquare(Square square);
    void DrawPiece(Square square, char piece);
    void DrawGridLines();
    bool IsLightSquare(Square square) const;
    int ImageIndexOf(char piece) const;
    int PieceImageSize() const { return FPieceImageSize; }
    static bool IsValidPieceSet(const TBitmap* bitmap);
    static bool HasImage(const TBitmap* bitmap);

protected:
    void Paint() override;
    void Loaded() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
    void DragDrop(TObject* source, int x, int y) override;
    void DragCanceled() override;
    void DragLost() override;
    // Runs the custom-engine check after the inherited handling of every event.
    bool event(QEvent* event) override;

private:
    // ---- Game model ----
    MoveInfo& MutableRecordEntry(int move, bool white);
    void StartFreshRecord();
    void RecordPosition(int move, bool white);
    void PromotePawn(Square sq);
    void RedrawChangedSquares(const std::string& old);
    bool PawnCanMove(Square oldSq, Square newSq) const;
    bool KnightCanMove(Square oldSq, Square newSq) const;
    bool BishopCanMove(Square oldSq, Square newSq) const;
    bool RookCanMove(Square oldSq, Square newSq) const;
    bool QueenCanMove(Square oldSq, Square newSq) const;
    bool KingCanMove(Square oldSq, Square newSq) const;
    bool SlidesTo(Square oldSq, Square newSq, bool diagonal) const;
    bool CanCastle(Square oldSq, Square newSq) const;
    bool PieceRuleAllows(Square oldSq, Square newSq) const;
    bool KingAttackedAfter(Square oldSq, Square newSq, bool white) const;
    // Every step of IsLegalMove but the repetition refusal.
    bool ObeysMoveRules(Square oldSq, Square newSq) const;
    // The square of the pawn that the pawn letter moving from oldSq to newSq takes en passant.
    Square EnPassantVictim(Square oldSq, Square newSq, char pawn) const;
    // The steps of MakeMove; those that change the Board answer whether they did.
    void RecordMoveFrom(Square oldSq, Square newSq);
    void ShowPieceLeaving(Square oldSq, Square newSq);
    char MovePiece(Square oldSq, Square newSq);
    void PassTurn();
    void MarkLatestPosition();
    bool PromoteOnLastRank(Square oldSq, Square newSq);
    bool TakePawnEnPassant(Square oldSq, Square newSq);
    void SetEnPassantAfter(Square oldSq, Square newSq);
    bool MoveCastlingRook(Square oldSq, Square newSq);
    void RemoveCastlingRights(Square oldSq, Square newSq);
    bool AnnounceCheckOrEnd(Square oldSq, Square newSq, bool check, bool reply);
    bool AnnounceNoMatingMaterial();
    bool AnyKingAttacked() const;
    void RedrawSquare(Square sq);

    // ---- Drawing ----
    void PaintBorder();
    void PaintSquares();
    void DrawPieces();
    void BuildPieceImages();
    void LoadBuiltInPieceSet();
    void ApplySizeRule();
    void FinishFirstPaint();
    void DrawCoordinates(TCanvas& canvas);
    void PaintSquaresOfColor(TCanvas& canvas, bool light);
    void FillWithSquareLook(TCanvas& canvas, bool light);
    QRect SquareArea() const;
    QRect CellRect(Square square) const;
    std::array<QLine, 14> GridLines() const;

    // ---- Mouse and resizing ----
    Square SquareAt(int x, int y) const;
    QPoint SquareTopLeft(Square square) const;
    QWidget* HostWindow();
    QPoint InHostWindow(QPoint point) const;
    QImage PieceImageOf(char piece) const;
    void DragPieceImageTo(int x, int y);
    void PutDraggedPieceBack();
    bool InResizeCorner(int x, int y) const;
    void ResizeTowards(int x, int y);
    // The drop of a pawn on its last rank, when the user is asked: the move is made once the
    // piece is picked, and the pawn goes back when the choice is cancelled.
    bool OfferPromotionChoice(Square oldSq, Square newSq);
    void PlayChosenPromotion(int option);

    // ---- Animation ----
    void AnimateMove(Square from, Square to, int delay);
    void SlidePiece(Square from, Square to, int delay);
    void AnimateLine(int x1, int y1, int x2, int y2, int delay);
    void AnimateAlongX(int x1, int x2, int y, int delay);
    void AnimateAlongY(int y1, int y2, int x, int delay);
    void AnimateStep(int x, int y, int delay);

    // ---- Engine hand-off ----
    void EngineTurnDone();
    void TimerTick();
    void CreateEngine();
    bool ComputerToMove() const;
    // The worker's copy of what it needs for the computer's turn.
    EngineTask EngineTaskNow() const;
    bool MakeEngineMove(EngineMove move);
    void WaitUntilEngineParked();
    // After a change that may alter what the board makes of the engine's move.
    void LetEngineLookAgain();
    void AskCustomEngine();
    void CheckCustomEngine();

    // Fields of the game model.
    bool FGameOver = false;
    std::vector<MoveInfo> GameRecord; // (m, White) at 2(m - 1), (m, Black) at 2(m - 1) + 1
    char FPromotionPiece = 'q';
    int FCurrentMove = 1;
    Square FEnPassant = None;
    std::array<char, 66> Board{};
    CastleSet FCastlingAllowed = AllCastlingRights;
    bool FWhiteToMove = true;
    int FFirstMove = 1;
    int FLastMove = 1;
    int FShownMove = 1;
    bool FFirstWhite = true;
    bool FLastWhite = true;
    bool FShownWhite = true;

    // Who plays and how the engine runs.
    bool FComputerPlaysWhite = false;
    bool FComputerPlaysBlack = false;
    int FSearchDepth = 1;
    TThreadPriority FThinkingPriority = tpNormal;
    bool FCustomEngine = false;
    bool FNetworkPlaysWhite = false;
    bool FNetworkPlaysBlack = false;
    bool FEngineHalted = false;
    std::unique_ptr<TChessThread> Engine;
    bool AskingCustomEngine = false;
    std::unique_ptr<TTimer> Timer;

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
    TBitmap BuiltInPieceSet;
    std::unique_ptr<TImageList> PieceImages;
    int FPieceImageSize = 40;
    std::array<std::array<int, 6>, 2> PieceImageIndex{};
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
    bool Resizing = false;
    TCursor NormalCursor = crDefault; // the last cursor that was not a sizing cursor
    TDragImage DragImage;             // the dragged or sliding piece
    bool FAskPromotionPiece = false;
    TPictureChooser* PromotionChooser = nullptr; // a child widget, made at the first choice
};
