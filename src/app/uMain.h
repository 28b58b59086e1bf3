#pragma once

#include <QMainWindow>

class TChessBrd;

// The main window: one board, its menu and two status panels.
class TFMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFMain(QWidget* parent = nullptr);

private:
    TChessBrd* ChessBrd1;
};
