/*
 * Passes the fixed address to Qt's desktop service, ignoring the returned bool.
 */
#include "Maker.h"

#include <QDesktopServices>
#include <QUrl>

void OpenMakerWebPage() {
    QDesktopServices::openUrl(QUrl(MakerWebAddress));
}
