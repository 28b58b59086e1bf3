/*
 * Handles https through QDesktopServices while it lives; the slot is found by its name, "Open".
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher() {
    QDesktopServices::setUrlHandler("https", this, "Open");
}

UrlCatcher::~UrlCatcher() {
    QDesktopServices::unsetUrlHandler("https");
}

void UrlCatcher::Open(const QUrl& url) {
    Opened << url;
}
