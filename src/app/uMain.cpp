#include "uMain.h"

#include "ChessBrd/ChessBrd.h"

TFMain::TFMain(QWidget* parent) : QMainWindow(parent), ChessBrd1(new TChessBrd(this)) {
    setCentralWidget(ChessBrd1);
}
