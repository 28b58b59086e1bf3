#pragma once

// The maker's banner above the board: its logo as sharp as the screen's device pixel ratio
// allows (the @2x picture has two of its pixels to each of the window's), taken again when the
// window moves to a screen of another ratio.

#include <QObject>

class QLabel;
class QWidget;

class TBanner : public QObject {
    Q_OBJECT

public:
    TBanner(QWidget& window, QLabel& logo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLogoForScreen();

    QWidget& Window;
    QLabel& Logo;
};
