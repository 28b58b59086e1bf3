#pragma once

class QWidget;

// Places a top-level window so that its outer rectangle sits in the middle of its screen.
void CentreOnScreen(QWidget* window);
