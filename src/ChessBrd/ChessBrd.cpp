#include "ChessBrd/ChessBrd.h"

#include "ChessBrd/handoff/ChessThread.h"
#include "ChessBrd/view/BoardAccessible.h"
#include "platform/ImageList.h"
#include "platform/Timer.h"

TChessBrd::TChessBrd(QWidget* parent, bool designing) : TGraphicControl(parent) {
    SetDesigning(designing);
    PieceImages = std::make_unique<TImageList>(40, 40);
    Timer = std::make_unique<TTimer>();
    LoadBuiltInPieceSet();
    BuildPieceImages();
    FCoordFont.Color = clWhite;
    FCoordFont.Name = "Arial";
    FCoordFont.SetSize(7);
    resize(8 * 40 + 2 * 24, 8 * 40 + 2 * 24);
    FGame.SetObserver(&GameView);
    setAccessibleName("Chess board");
    TBoardAccessible::Attach(*this);
    MarkWatch.OnLost = [this] { Unmark(); };
    // A change of the game moves the last move's marks, and takes away a mark made before it.
    connect(this, &TChessBrd::GameChanged, this, &TChessBrd::Unmark);
    ResetGame();
    if (!IsDesigning())
        CreateEngine();
}

// The worker goes first, while everything it could call back into still exists.
TChessBrd::~TChessBrd() {
    Engine.reset();
}
