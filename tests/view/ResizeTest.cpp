#include "BoardPixels.h"
#include "ChessBrd/view/PieceImages.h"
#include "Screens.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

namespace {

constexpr std::string_view Letters = "PNBRQKpnbrqk";
const TBitmap BuiltInSet;

// Pieces that follow squares of `size` pixels, cut from their drawing at once.
void CutExactly(TPieceImages& images, int size, qreal ratio) {
    images.Build(BuiltInSet, true, size, ratio);
}

// The letters whose images differ from those cut exactly at the same size.
std::string UnlikeTheExactImages(const TPieceImages& images, qreal ratio) {
    TPieceImages exact;
    CutExactly(exact, images.Size(), ratio);
    std::string unlike;
    for (char letter : Letters)
        if (images.MaskedImage(letter) != exact.MaskedImage(letter))
            unlike += letter;
    return unlike;
}

// A board that fills a window of its own on the screen of the given ratio, as the main
// window's board fills its part of it.
class WindowBoard {
public:
    WindowBoard(QSize size, qreal ratio) : Board(new TChessBrd(&Host)) {
        Board->SetFitToWidget(true);
        Host.setScreen(ScreenOfRatio(ratio));
        Host.move(ScreenOfRatio(ratio)->geometry().topLeft());
        Resize(size);
        Host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Host));
        QCoreApplication::processEvents();
    }
    void Resize(QSize size) {
        Host.resize(size);
        Board->setGeometry(Host.rect());
    }
    QWidget Host;
    TChessBrd* Board;
};

// A board at that size whose first paint cut its pieces.
QImage FreshBoard(QSize size, qreal ratio) {
    TTestBoard board;
    board.setScreen(ScreenOfRatio(ratio));
    board.SetFitToWidget(true);
    board.resize(size);
    board.Paint();
    return board.Surface();
}

} // namespace

// While the squares' size changes, the images of the nearest size kept stand in, scaled to the
// squares; when the size rests, the exact ones replace them and the board is asked to redraw.
TEST(PieceImagesWhileResizing, StandInsGiveWayToTheExactImagesWhenTheSizeRests) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        TPieceImages images;
        CutExactly(images, 100, ratio);
        images.SetRestDelay(0);
        int redraws = 0;
        images.OnExactImages = [&] { ++redraws; };
        for (int size : {103, 106, 109}) {
            images.Build(BuiltInSet, true, size, ratio, true);
            EXPECT_TRUE(images.ShowsStandIn());
            EXPECT_EQ(images.Size(), size);
            EXPECT_EQ(images.MaskedImage('Q').size(), QSize(size, size) * ratio);
        }
        EXPECT_EQ(UnlikeTheExactImages(images, ratio), Letters) << "no stand-in";
        QCoreApplication::processEvents();
        EXPECT_FALSE(images.ShowsStandIn());
        EXPECT_EQ(redraws, 1);
        EXPECT_EQ(images.Size(), 109);
        EXPECT_EQ(UnlikeTheExactImages(images, ratio), "");
    }
}

// What may not stand in is cut exactly at once: the first images of a board, a jump of the
// size such as maximising, images at another device pixel ratio, images of another set; and a
// size kept is shown again exactly.
TEST(PieceImagesWhileResizing, ExactAtOnceWhereNothingNearIsKeptOrTheSizeWasShownBefore) {
    const TBitmap custom = MakePieceSet(40, 10);
    const struct {
        const char* Name;
        const TBitmap& Set;
        qreal Ratio;
        bool MayStandIn;
        int Size;
    } cases[] = {{"first paint", BuiltInSet, 1, false, 90},
                 {"a jump", BuiltInSet, 1, true, 120},
                 {"another ratio", BuiltInSet, 2, true, 90},
                 {"another set", custom, 1, true, 90},
                 {"a size kept", BuiltInSet, 1, true, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPieceImages images;
        CutExactly(images, 70, 1);
        images.Build(BuiltInSet, true, 80, 1, true);
        images.Build(c.Set, true, c.Size, c.Ratio, c.MayStandIn);
        EXPECT_FALSE(images.ShowsStandIn());
        EXPECT_EQ(images.Size(), c.Size);
        if (&c.Set == &BuiltInSet) {
            EXPECT_EQ(UnlikeTheExactImages(images, c.Ratio), "");
        }
    }
}

// A window dragged through several sizes shows stand-ins on the way, and at the size where it
// rests, exactly the board that a first paint at that size draws.
TEST(PieceImagesWhileResizing, AWindowAtRestShowsExactlyTheBoardOfItsSize) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        WindowBoard window(QSize(800, 800), ratio);
        ASSERT_EQ(window.Board->devicePixelRatio(), ratio);
        const QSize rest(857, 857);
        for (const QSize size : {QSize(820, 820), QSize(838, 838), rest}) {
            window.Resize(size);
            window.Board->repaint();
            EXPECT_EQ(window.Board->PieceImageSize(), window.Board->SizeOfSquare());
        }
        const QImage exact = FreshBoard(rest, ratio);
        ASSERT_EQ(window.Board->Surface().size(), exact.size());
        EXPECT_NE(window.Board->Surface(), exact) << "no stand-in on the way";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            return window.Board->Surface() == exact;
        })) << "the exact pieces never came";
    }
}
