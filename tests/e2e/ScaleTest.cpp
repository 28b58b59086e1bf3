#include "BoardReader.h"
#include "E2eSettings.h"
#include "X11Session.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const std::string Start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
constexpr int Ratio = 2;
constexpr int Cell = Ratio * BoardReader::Cell;

// The built-in set as drawn for the ratio lies next to the one the game draws at ratio 1.
QString SharpPieceSet() {
    return QFileInfo(Settings().PieceSet).dir().filePath(QString("SETQUORIN%1.bmp").arg(Cell));
}

// The pixels of a square that differ from the piece set's drawing of the piece through its
// mask, on the square's colour elsewhere; the grid lines along two edges are left out.
int PixelsUnlikeTheDrawing(const QImage& screen, QPoint topLeft, const QImage& set, int column,
                           int pictureRow) {
    const QPoint picture(column * Cell, pictureRow * Cell);
    const QPoint mask = picture + QPoint(0, Cell);
    const QRgb ground = screen.pixel(topLeft + QPoint(Ratio, Ratio));
    int unlike = 0;
    for (int y = Ratio; y < Cell; ++y)
        for (int x = Ratio; x < Cell; ++x) {
            const bool piece = qGray(set.pixel(mask + QPoint(x, y))) < 128;
            const QRgb expected = piece ? set.pixel(picture + QPoint(x, y)) : ground;
            unlike += (screen.pixel(topLeft + QPoint(x, y)) & RGB_MASK) != (expected & RGB_MASK);
        }
    return unlike;
}

// The pixels of the banner's logo that differ from its picture for the ratio laid over the
// banner's colour, which its transparent corner shows.
int PixelsUnlikeTheLogo(const QImage& screen, QPoint topLeft, const QImage& logo) {
    const QRgb banner = screen.pixel(topLeft);
    const auto over = [](int ink, int ground, int alpha) {
        return (ink * alpha + ground * (255 - alpha) + 127) / 255;
    };
    int unlike = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb ink = logo.pixel(x, y);
            const QRgb shown = screen.pixel(topLeft + QPoint(x, y));
            const int alpha = qAlpha(ink);
            unlike += std::abs(qRed(shown) - over(qRed(ink), qRed(banner), alpha)) > 2 ||
                      std::abs(qGreen(shown) - over(qGreen(ink), qGreen(banner), alpha)) > 2 ||
                      std::abs(qBlue(shown) - over(qBlue(ink), qBlue(banner), alpha)) > 2;
        }
    return unlike;
}

} // namespace

// The game started on a screen of device pixel ratio 2: the window is twice its size in the
// screen's pixels, the board is read off the screenshot at those pixels, and its pieces are the
// drawing made for that ratio, pixel for pixel.
TEST(ScaleTest, GameStartsSharpAtRatioTwo) {
    const BoardReader reader(SharpPieceSet(), Ratio);
    ASSERT_TRUE(reader.IsUsable()) << SharpPieceSet().toStdString();
    const X11Session x(QSize(1280, 1200));
    ASSERT_TRUE(x.IsRunning()) << "Xvfb did not start";
    QProcess game;
    QProcessEnvironment scaled;
    scaled.insert("QT_SCALE_FACTOR", QString::number(Ratio));
    ASSERT_TRUE(x.StartGame(game, Settings().Game, scaled)) << Settings().Game.toStdString();

    const auto about = x.WaitForWindow("^Kortalo - ", 15000);
    ASSERT_TRUE(about) << "no About dialog at start";
    ASSERT_TRUE(x.Run("xdotool", {"windowfocus", "--sync", *about}));
    ASSERT_TRUE(x.Run("xdotool", {"key", "Return"}));
    ASSERT_TRUE(x.WaitForNoWindow("^Kortalo - ", 5000));
    const auto main = x.WaitForWindow("^Kortalo 1\\.1$", 5000);
    ASSERT_TRUE(main);
    const auto geometry = x.Run("xdotool", {"getwindowgeometry", *main});
    ASSERT_TRUE(geometry);
    EXPECT_TRUE(geometry->contains("Geometry: 1142x1026")) << geometry->toStdString();
    QThread::msleep(300);

    const QImage screen = x.Screenshot(Settings().Artifacts + "/ratio-2-start.png");
    const auto board = BoardReader::FindBoard(screen, Ratio);
    ASSERT_TRUE(board) << "no board border on the screen";
    EXPECT_EQ(reader.ReadPosition(screen, *board), Start);
    const QImage set = QImage(SharpPieceSet()).convertToFormat(QImage::Format_RGB32);
    const QPoint a8 = *board + QPoint(Ratio * BoardReader::Border, Ratio * BoardReader::Border);
    const QPoint g1 = a8 + QPoint(6 * Cell, 7 * Cell);
    EXPECT_EQ(PixelsUnlikeTheDrawing(screen, a8, set, 3, 2), 0) << "Black rook on a8";
    EXPECT_EQ(PixelsUnlikeTheDrawing(screen, g1, set, 1, 0), 0) << "White knight on g1";
    // The banner's logo lies above the board, 101 of the window's pixels right of it.
    const QString logoFile = QFileInfo(Settings().PieceSet).dir().filePath("app/logo@2x.png");
    const QImage logo = QImage(logoFile).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(logo.size(), QSize(Ratio * 167, Ratio * 24)) << logoFile.toStdString();
    EXPECT_LT(PixelsUnlikeTheLogo(screen, *board + Ratio * QPoint(101, -91), logo), 20);

    game.kill();
    game.waitForFinished(3000);
}
