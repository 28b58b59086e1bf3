#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

// Places a top-level window so that its outer rectangle sits in the middle of its screen.
void CentreOnScreen(QWidget* window);

// Whether the outer rectangle of a window lies wholly on one of the screens now connected.
bool FitsOnAScreen(const QRect& outer);

// A shown window at the place and size the last run kept (the size inside the frame), where
// that still fits on the screens; else at this outer size in the middle of its screen. Never
// so small that its controls no longer fit.
void PlaceWindow(QWidget& window, QSize outerSize, QPoint keptPosition, QSize keptSize);
