/*
 * Draws a position and lets the user edit it by mouse and keyboard. The position is a string of 64
 * characters that is indexed without a check, so SetPlacement must be given that many. User edits
 * go through PutOn, which repaints and emits PlacementChanged, while SetPlacement only repaints. A
 * drag lives in Dragged from press to release, with a blank meaning that nothing is held.
 */
#include "SetUpBoard.h"

#include "platform/Bitmap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <string_view>

namespace {

// The built-in set's own size, at which its pieces are drawn as made.
constexpr int SquareSize = 40;
constexpr int PaletteGap = 8;
// The order sets both the palette's layout, six to a row, and the letters the keyboard accepts.
constexpr std::string_view PaletteOrder = "KQRBNPkqrbnp";

} // namespace

TSetUpBoard::TSetUpBoard(QWidget* parent)
    : QWidget(parent), FPlacement(64, ' '), Light(Qt::lightGray), Dark(Qt::darkGray) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    setAccessibleName(tr("Board to set up"));
    Images.Build(TBitmap(), true, SquareSize, devicePixelRatioF());
}

TSetUpBoard::~TSetUpBoard() = default;

void TSetUpBoard::SetPlacement(const std::string& placement) {
    FPlacement = placement;
    update();
}

void TSetUpBoard::SetSquareColours(QColor light, QColor dark) {
    Light = light;
    Dark = dark;
    update();
}

QSize TSetUpBoard::sizeHint() const {
    return {8 * SquareSize, 10 * SquareSize + PaletteGap};
}

QRect TSetUpBoard::SquareRect(int index) const {
    return {index % 8 * SquareSize, index / 8 * SquareSize, SquareSize, SquareSize};
}

// Two rows under the board, White's pieces above Black's, in the middle.
QRect TSetUpBoard::PaletteRect(char piece) const {
    // The piece must be one of the twelve. For 'n', at index 10, the column is 4 and the row 1, so
    // its corner lies at x = 40 + 160 = 200 and y = 328 + 40 = 368.
    const auto at = int(PaletteOrder.find(piece));
    const int left = SquareSize, top = 8 * SquareSize + PaletteGap;
    return {left + at % 6 * SquareSize, top + at / 6 * SquareSize, SquareSize, SquareSize};
}

int TSetUpBoard::SquareAt(QPoint point) const {
    // Tested before dividing, because division rounds towards zero and a point just left of the
    // board would count as the first file. Inside, (130, 290) gives 7 * 8 + 3 = 59, which is D1.
    if (point.x() < 0 || point.y() < 0 || point.x() >= 8 * SquareSize ||
        point.y() >= 8 * SquareSize)
        return -1;
    return point.y() / SquareSize * 8 + point.x() / SquareSize;
}

char TSetUpBoard::PaletteAt(QPoint point) const {
    for (char piece : PaletteOrder)
        if (PaletteRect(piece).contains(point))
            return piece;
    return ' ';
}

QImage TSetUpBoard::ImageOf(char piece) const {
    return Images.MaskedImage(piece);
}

void TSetUpBoard::paintEvent(QPaintEvent*) {
    // The pixel ratio can change while the widget lives, as when the window moves to another
    // screen.
    if (Images.OutOfDate(TBitmap(), true, SquareSize, devicePixelRatioF()))
        Images.Build(TBitmap(), true, SquareSize, devicePixelRatioF());
    QPainter painter(this);
    for (int index = 0; index < 64; ++index) {
        const QRect square = SquareRect(index);
        painter.fillRect(square, (index / 8 + index % 8) % 2 == 0 ? Light : Dark);
        if (FPlacement[std::size_t(index)] != ' ')
            painter.drawImage(square, ImageOf(FPlacement[std::size_t(index)]));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        // The inset keeps the frame, three pixels wide and centred on its line, inside the
        // square's 40 pixels.
        painter.drawRect(SquareRect(FCursor).adjusted(1, 1, -2, -2));
    }
    for (char piece : PaletteOrder)
        painter.drawImage(PaletteRect(piece), ImageOf(piece));
    if (Dragged != ' ')
        painter.drawImage(QRect(DragPoint - QPoint(SquareSize / 2, SquareSize / 2),
                                QSize(SquareSize, SquareSize)),
                          ImageOf(Dragged));
}

// A piece taken from a square leaves it at once: dropped anywhere but on the board, it is gone.
void TSetUpBoard::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const int square = SquareAt(point);
    if (event->button() == Qt::RightButton && square >= 0) {
        PutOn(square, ' ');
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Read before PutOn blanks the square. A press on the palette changes no square, so its pieces
    // never run out.
    Dragged = square >= 0 ? FPlacement[std::size_t(square)] : PaletteAt(point);
    DragPoint = point;
    if (square >= 0) {
        FCursor = square;
        PutOn(square, ' ');
    }
    update();
}

void TSetUpBoard::mouseMoveEvent(QMouseEvent* event) {
    if (Dragged == ' ')
        return;
    DragPoint = event->position().toPoint();
    update();
}

void TSetUpBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || Dragged == ' ')
        return;
    const int square = SquareAt(event->position().toPoint());
    if (square >= 0) {
        FCursor = square;
        // Whatever stood here is replaced. A piece put back on its own square has still emitted
        // PlacementChanged twice, so listeners also see the position without it.
        PutOn(square, Dragged);
    }
    Dragged = ' ';
    update();
}

// Letters count by case, so 'n' puts a black knight and 'N' a white one. Other keys go to the base
// class, which lets the dialog have Escape and Enter.
void TSetUpBoard::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (MoveCursor(event->key()))
        update();
    else if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Space ||
             event->key() == Qt::Key_Backspace)
        PutOn(FCursor, ' ');
    else if (text.size() == 1 && PaletteOrder.find(text[0].toLatin1()) != std::string_view::npos)
        PutOn(FCursor, text[0].toLatin1());
    else
        QWidget::keyPressEvent(event);
}

// The cursor stops at the edges and does not wrap: from 56, Left stays at 56 and Up goes to 48. An
// arrow key counts as handled even when the cursor cannot move.
bool TSetUpBoard::MoveCursor(int key) {
    const int file = FCursor % 8, row = FCursor / 8;
    switch (key) {
    case Qt::Key_Left:
        FCursor = row * 8 + std::max(file - 1, 0);
        return true;
    case Qt::Key_Right:
        FCursor = row * 8 + std::min(file + 1, 7);
        return true;
    case Qt::Key_Up:
        FCursor = std::max(row - 1, 0) * 8 + file;
        return true;
    case Qt::Key_Down:
        FCursor = std::min(row + 1, 7) * 8 + file;
        return true;
    default:
        return false;
    }
}

void TSetUpBoard::PutOn(int index, char piece) {
    char& square = FPlacement[std::size_t(index)];
    // An unchanged square emits nothing, so clearing an empty one is no edit.
    if (square == piece)
        return;
    square = piece;
    update();
    emit PlacementChanged();
}

void TSetUpBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor's frame is drawn only with the focus, so it has to appear now.
    update();
}

void TSetUpBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
