#pragma once

#include <QImage>
#include <QString>

// The program's icon: a knight's head on a rounded wine-red tile. The picture and the SVG
// are drawn from the same geometry, so they always agree.
QImage RenderEmblem(int pixels);
QString EmblemSvg();
