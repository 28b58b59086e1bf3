#include "ChessBrd/uci/EngineProcess.h"
#include "Fonts.h"
#include "GameKeeper.h"
#include "SingleInstance.h"
#include "ToolkitOptions.h"
#include "uMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <cstdio>

static QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/app/icons/kortalo-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The names put the settings in the user's config folder as kortalo/kortalo.conf.
static void NameProgram() {
    QCoreApplication::setOrganizationName("kortalo");
    QCoreApplication::setApplicationName("kortalo");
    QCoreApplication::setApplicationVersion(KORTALO_VERSION);
    // Lets a desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName("org.kortalo.Kortalo");
}

static void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription("Kortalo, a chess game: you play against the computer.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE.pgn", "A game to open, as Game > Open Game does.",
                                 "[FILE.pgn]");
    AddToolkitOptions(parser);
}

// --help, --version and a wrong option are answered before the toolkit looks for a display, so
// that they work without one; the program ends with them.
static void AnswerHelpVersionOrError(int argc, char** argv) {
    QCoreApplication plain(argc, argv);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(plain);
}

// The file to open, if any: what remains once the toolkit has taken its own options. Its full
// path, so that Save Game writes to the same file whatever the folder.
static QString FileToOpen(const QApplication& application) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    const QString file = parser.positionalArguments().value(0);
    return file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
}

// The window comes forward, minimized no more, as far as the window manager lets it.
static void BringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

// A later start's request: the window comes forward and opens the file it names, if any.
static void HearLaterStarts(TSingleInstance& instance, TFMain& window) {
    QObject::connect(&instance, &TSingleInstance::Asked, &window, [&window](const QString& file) {
        BringToFront(window);
        if (!file.isEmpty())
            window.OpenGameUnlessKept(file);
    });
}

int main(int argc, char** argv) {
    NameProgram();
    AnswerHelpVersionOrError(argc, argv);
    // Named as another Kortalo's engine by a name that hid what it is, the program would open
    // a window and start its own engine in turn.
    if (TEngineProcess::RunsAsAnEngine()) {
        std::fputs("kortalo: started as a chess engine, which it is not\n", stderr);
        return 1;
    }
    QApplication Application(argc, argv);
    const QString file = FileToOpen(Application);
    // One window for each kept game; a later start hands its file to that window and ends.
    TSingleInstance instance(TGameKeeper::DefaultPath());
    switch (instance.Start(file)) {
    case TSingleInstance::TStart::HandedOver:
        return 0;
    case TSingleInstance::TStart::NoAnswer:
        std::fputs("kortalo: Kortalo is already running, but it does not answer.\n", stderr);
        return 1;
    case TSingleInstance::TStart::First:
        break;
    }
    InstallFontSubstitutes();
    TFMain FMain;
    FMain.Resume(std::make_unique<QSettings>(),
                 std::make_unique<TGameKeeper>(TGameKeeper::DefaultPath()));
    if (!file.isEmpty())
        FMain.OpenAtStart(file);
    HearLaterStarts(instance, FMain);
    Application.setWindowIcon(ProgramIcon());
    FMain.show();
    FMain.activateWindow();
    return Application.exec();
}
