/*
 * Picks the logo picture by the window's device pixel ratio, once at construction and again on a
 * screen change, which it notices as an event filter on the window that owns it.
 */
#include "Banner.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

TBanner::TBanner(QWidget& window, QLabel& logo) : QObject(&window), Window(window), Logo(logo) {
    ShowLogoForScreen();
    window.installEventFilter(this);
}

bool TBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window && event->type() == QEvent::ScreenChangeInternal)
        ShowLogoForScreen();
    return QObject::eventFilter(watched, event);
}

void TBanner::ShowLogoForScreen() {
    Logo.setPixmap(QPixmap(Window.devicePixelRatio() > 1 ? ":/app/logo@2x.png" : ":/app/logo.png"));
}
