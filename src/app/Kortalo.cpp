#include "uMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TFMain main;
    main.show();
    return app.exec();
}
