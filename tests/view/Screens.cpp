#include "Screens.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryFile>

namespace {

// The offscreen platform reads its screens from a file named when the application starts, so
// the file is written before any test's main function runs. The first screen is the one the
// platform has without a file.
const char* const ScreensJson = R"({"screens": [
    {"name": "ratio 1", "x": 0, "y": 0, "width": 800, "height": 800, "dpr": 1},
    {"name": "ratio 2", "x": 800, "y": 0, "width": 800, "height": 800, "dpr": 2},
    {"name": "ratio 1.75", "x": 1600, "y": 0, "width": 800, "height": 800, "dpr": 1.75}]})";

bool UseScreensFile() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return false;
    static QTemporaryFile file(QDir::tempPath() + "/kortalo-screens-XXXXXX.json");
    if (!file.open() || file.write(ScreensJson) < 0 || !file.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    return true;
}

[[maybe_unused]] const bool ScreensReady = UseScreensFile();

} // namespace

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}
