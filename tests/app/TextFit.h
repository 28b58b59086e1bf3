#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

// A label's text lies inside the label in the font the machine gives it, and the label lies
// inside its parent.
inline void ExpectTextFits(const QLabel& label) {
    const std::string name = label.objectName().toStdString();
    const QRect shown = label.geometry();
    const QFontMetrics metrics(label.font());
    EXPECT_TRUE(label.parentWidget()->contentsRect().contains(shown)) << name;
    if (label.wordWrap()) {
        EXPECT_LE(label.heightForWidth(shown.width()), shown.height()) << name;
        return;
    }
    EXPECT_LE(metrics.height(), shown.height()) << name;
    EXPECT_LE(metrics.horizontalAdvance(label.text()), shown.width()) << name;
}
