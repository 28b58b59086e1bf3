/*
 * Builds a Qt font from the stored settings.
 */
#include "platform/Font.h"

QFont TFont::ToQFont() const {
    QFont font(Name);
    font.setStyleHint(QFont::SansSerif);
    // Height() is negative: 8 points give -11, so 11 pixels.
    font.setPixelSize(-Height());
    font.setBold(Bold);
    return font;
}
