#include "Fonts.h"

#include <QStringList>

void InstallFontSubstitutes() {
    // Liberation Sans has Arial's widths; MS Sans Serif is a little narrower still, so the
    // same face keeps its texts inside their labels.
    const QStringList closeFaces{"Liberation Sans", "Arimo", "DejaVu Sans"};
    for (const char* family : {"MS Sans Serif", "Arial"})
        if (!QFont::substitutes(family).contains(closeFaces.first()))
            QFont::insertSubstitutions(family, closeFaces);
}

QFont FormFont(int pixelHeight, bool bold) {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
