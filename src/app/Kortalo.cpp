#include "Fonts.h"
#include "uMain.h"

#include <QApplication>
#include <QIcon>

static QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/app/icons/kortalo-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The program takes no command line: the toolkit sees the program's name alone.
int main(int, char** argv) {
    int argumentCount = 1;
    QApplication Application(argumentCount, argv);
    // Lets a desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName("org.kortalo.Kortalo");
    InstallFontSubstitutes();
    TFMain FMain;
    Application.setWindowIcon(ProgramIcon());
    FMain.show();
    FMain.activateWindow();
    return Application.exec();
}
