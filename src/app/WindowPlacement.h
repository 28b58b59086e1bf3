#pragma once

class QRect;
class QWidget;

// Places a top-level window so that its outer rectangle sits in the middle of its screen.
void CentreOnScreen(QWidget* window);

// Whether the outer rectangle of a window lies wholly on one of the screens now connected.
bool FitsOnAScreen(const QRect& outer);
