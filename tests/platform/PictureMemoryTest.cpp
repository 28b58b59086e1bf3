#include "platform/PictureMemory.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QSize Room(300, 200);

// A picture whose every pixel tells where it is.
void DrawPattern(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
}

// What a resize has always shown: the old picture drawn on a black one of the new size.
QImage OldDrawnOnBlack(const QImage& old, QSize pixels, qreal ratio) {
    QImage expected(pixels, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(0, 0, old);
    return expected;
}

} // namespace

// Steps of a resize within the memory keep the picture where it is, and what they show is what
// drawing the old picture on a black one shows: the rows and columns a shrinking step cut off
// come back black when the picture grows again.
TEST(PictureMemory, StepsWithinTheMemoryMoveNothingAndShowTheOldPictureOnBlack) {
    TPictureMemory memory;
    QImage picture = memory.Resized(QImage(), QSize(120, 90), 1, Room);
    DrawPattern(picture);
    const uchar* const bits = picture.constBits();
    for (const QSize pixels : {QSize(128, 98), QSize(100, 60), QSize(140, 110), QSize(300, 200),
                               QSize(1, 1), QSize(260, 30)}) {
        SCOPED_TRACE(testing::Message() << pixels.width() << "x" << pixels.height());
        const QImage expected = OldDrawnOnBlack(picture, pixels, 1);
        picture = memory.Resized(picture, pixels, 1, Room);
        EXPECT_EQ(picture.constBits(), bits) << "the picture moved";
        EXPECT_EQ(picture, expected);
        DrawPattern(picture);
    }
}

// A picture larger than the room outgrows the memory once and then finds room for the next
// steps; another device pixel ratio stretches the old picture as before.
TEST(PictureMemory, AGrowingPictureOutgrowsTheMemoryOnceAndANewRatioStretchesIt) {
    TPictureMemory memory;
    QImage picture = memory.Resized(QImage(), QSize(300, 200), 1, Room);
    DrawPattern(picture);
    const struct {
        QSize Pixels;
        qreal Ratio;
        bool Moves;
    } steps[] = {{{340, 230}, 1, true}, {{348, 238}, 1, false}, {{696, 476}, 2, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Pixels.width());
        const QImage expected = OldDrawnOnBlack(picture, step.Pixels, step.Ratio);
        const uchar* const bits = picture.constBits();
        picture = memory.Resized(picture, step.Pixels, step.Ratio, Room);
        EXPECT_EQ(picture.constBits() != bits, step.Moves);
        EXPECT_EQ(picture.devicePixelRatio(), step.Ratio);
        EXPECT_EQ(picture, expected);
        DrawPattern(picture);
    }
}

// A copy of the picture kept elsewhere, such as a test's picture of the board before a change,
// keeps its pixels whatever the control's picture does next.
TEST(PictureMemory, ACopyKeptElsewhereKeepsItsPixels) {
    TPictureMemory memory;
    QImage picture = memory.Resized(QImage(), QSize(120, 90), 1, Room);
    DrawPattern(picture);
    const QImage kept = picture;
    const QImage pixelsKept = picture.copy();
    for (const QSize pixels : {QSize(130, 100), QSize(110, 80)}) {
        picture = memory.Resized(picture, pixels, 1, Room);
        picture.fill(Qt::red);
    }
    EXPECT_EQ(kept, pixelsKept);
}
