#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void CentreOnScreen(QWidget* window) {
    const QRect available = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize outer = window->size() + frame;
    window->move(available.x() + (available.width() - outer.width()) / 2,
                 available.y() + (available.height() - outer.height()) / 2);
}

bool FitsOnAScreen(const QRect& outer) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::ranges::any_of(screens, [&](const QScreen* screen) {
        return screen->availableGeometry().contains(outer);
    });
}

// The window manager's frame comes off the outer size, but never so much that the controls,
// the board at its smallest among them, no longer fit.
void PlaceWindow(QWidget& window, QSize outerSize, QPoint keptPosition, QSize keptSize) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize needed = window.minimumSizeHint();
    if (keptSize.isValid() && FitsOnAScreen(QRect(keptPosition, keptSize + frame))) {
        window.resize(keptSize.expandedTo(needed));
        window.move(keptPosition);
        return;
    }
    window.resize((outerSize - frame).expandedTo(needed));
    CentreOnScreen(&window);
}
