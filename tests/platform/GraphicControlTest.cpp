#include "platform/GraphicControl.h"

#include "support/Pump.h"

#include <QPaintEvent>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A control whose full repaint fills it, drawing piece by piece as a board does, and which
// notes the region of every paint request.
class TRecordingControl : public TGraphicControl {
public:
    std::vector<QRegion> Requests;

protected:
    void Paint() override {
        for (int y = 0; y < Height(); y += 10) {
            Canvas().BrushColor = y % 20 ? clWhite : clBlack;
            Canvas().FillRect(QRect(0, y, Width(), 10));
        }
    }
    void paintEvent(QPaintEvent* event) override {
        Requests.push_back(event->region());
        TGraphicControl::paintEvent(event);
    }
};

QRegion Whole(const QWidget& control) {
    return QRegion(control.rect());
}

} // namespace

// A step of a resize is copied to the screen once: the full repaint's own drawing asks for no
// second paint request.
TEST(GraphicControl, AResizeStepIsOnePaintRequest) {
    TRecordingControl control;
    control.resize(200, 150);
    control.show();
    ASSERT_TRUE(PumpUntil([&] { return !control.Requests.empty(); }));
    for (const QSize size : {QSize(208, 158), QSize(190, 140)}) {
        control.Requests.clear();
        control.resize(size);
        PumpFor(50);
        ASSERT_EQ(control.Requests.size(), 1u);
        EXPECT_EQ(control.Requests.front(), Whole(control));
    }
}
