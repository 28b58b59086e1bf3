#pragma once

#include "platform/Types.h"

#include <QFont>
#include <QString>

// A font as stored settings describe it: a name, a size in points or a height in pixels,
// a colour and a style. Size and Height are two views of one measure at 96 dots per inch.
class TFont {
public:
    QString Name = "Arial";
    TColor Color = clBlack;
    bool Bold = false;

    int Size() const { return PointSize; }
    void SetSize(int points) { PointSize = points; }
    // A negative height is the character height in pixels, as the stored layouts give it.
    int Height() const { return -(PointSize * 96 + 36) / 72; }
    void SetHeight(int height) { PointSize = ((height < 0 ? -height : height) * 72 + 48) / 96; }

    // The Qt font to draw with; a missing family falls back to a close one the machine has.
    QFont ToQFont() const;

    bool operator==(const TFont&) const = default;

private:
    int PointSize = 8;
};
