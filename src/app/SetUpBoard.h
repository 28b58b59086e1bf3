#pragma once

// The board of the set-up dialog: the sixty-four squares, with below them a palette of the
// twelve pieces. A piece is dragged from the palette or from a square onto a square; one dragged
// off the board is gone, and a right click clears a square. From the keys: the arrows move a
// square cursor, a piece letter (KQRBNP, lowercase for Black) puts that piece on it, Delete or
// Space clears it.

#include "ChessBrd/view/PieceImages.h"

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <string>

class TSetUpBoard : public QWidget {
    Q_OBJECT

public:
    explicit TSetUpBoard(QWidget* parent = nullptr);
    ~TSetUpBoard() override;

    // 64 piece letters or blanks, A8 to H1, as a FEN's placement is read.
    const std::string& Placement() const { return FPlacement; }
    void SetPlacement(const std::string& placement);
    void SetSquareColours(QColor light, QColor dark);

    // Where a square (0 for A8 to 63 for H1) and a palette piece are drawn.
    QRect SquareRect(int index) const;
    QRect PaletteRect(char piece) const;
    int Cursor() const { return FCursor; }

    QSize sizeHint() const override;

signals:
    // The user changed the placement.
    void PlacementChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int SquareAt(QPoint point) const;
    char PaletteAt(QPoint point) const;
    void PutOn(int index, char piece);
    bool MoveCursor(int key);
    QImage ImageOf(char piece) const;

    std::string FPlacement;
    QColor Light;
    QColor Dark;
    TPieceImages Images;
    char Dragged = ' ';
    QPoint DragPoint;
    int FCursor = 56; // A1, where a player's eye starts
};
