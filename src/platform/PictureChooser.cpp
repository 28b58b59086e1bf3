/*
 * Lays a column of pictures over its parent and turns the first decisive input into one callback.
 * Offer stores the options, takes the focus and installs a filter on the whole application;
 * clicks, keys, shortcuts and focus changes then all lead to Pick or Cancel. Both do nothing once
 * Open is false, so one offer gets at most one answer.
 */
#include "PictureChooser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int NoOption = -1;

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TPictureChooser::TPictureChooser(QWidget* parent) : QWidget(parent) {
    setObjectName("PictureChooser");
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void TPictureChooser::Offer(const std::vector<Option>& options, QRect firstCell, bool downwards) {
    Options = options;
    CellSize = firstCell.height();
    Downwards = downwards;
    const int length = CellSize * int(options.size());
    // Upwards, the column ends where the first cell ends. With a cell at top 300, height 50 and
    // four options, length is 200 and bottom() is 349, so the column starts at 150.
    setGeometry(downwards ? QRect(firstCell.topLeft(), QSize(firstCell.width(), length))
                          : QRect(firstCell.left(), firstCell.bottom() + 1 - length,
                                  firstCell.width(), length));
    Open = true;
    // Read before setFocus below, or it would name the chooser itself.
    FocusBefore = QApplication::focusWidget();
    qApp->installEventFilter(this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

QRect TPictureChooser::CellOf(int index) const {
    // Upwards, option 0 takes the last step, the lowest cell: four options get steps 3, 2, 1, 0.
    const int step = Downwards ? index : int(Options.size()) - 1 - index;
    return QRect(0, step * CellSize, width(), CellSize);
}

void TPictureChooser::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    for (size_t i = 0; i < Options.size(); ++i)
        painter.drawImage(CellOf(int(i)), Options[i].Picture);
    painter.setPen(palette().color(QPalette::Text));
    // A one-pixel outline reaches one pixel past the rectangle's size, so it is drawn one smaller
    // to stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPictureChooser::mousePressEvent(QMouseEvent* event) {
    for (size_t i = 0; i < Options.size(); ++i)
        if (CellOf(int(i)).contains(event->position().toPoint()))
            return Pick(int(i));
}

int TPictureChooser::OptionOfKey(const QKeyEvent& key) const {
    // Keypad keys carry their own modifier and must pass; with Ctrl or Alt held, a key chooses
    // nothing.
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return NoOption;
    if (IsEnter(key.key()))
        return Options.empty() ? NoOption : 0;
    for (size_t i = 0; i < Options.size(); ++i)
        if (key.key() == Options[i].Key)
            return int(i);
    return NoOption;
}

void TPictureChooser::keyPressEvent(QKeyEvent* event) {
    const int option = OptionOfKey(*event);
    if (option != NoOption)
        Pick(option);
    else if (event->key() == Qt::Key_Escape)
        Cancel();
    else
        QWidget::keyPressEvent(event);
}

// The chooser's own keys are no shortcuts while it is open; any other shortcut cancels it
// first, so that a command never finds a choice half made.
bool TPictureChooser::event(QEvent* event) {
    if (Open && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (OptionOfKey(*key) != NoOption || key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        Cancel();
    }
    return QWidget::event(event);
}

// A press on any other widget cancels; the press itself goes on to that widget.
bool TPictureChooser::eventFilter(QObject* watched, QEvent* event) {
    if (Open && event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget != this && !isAncestorOf(widget))
            Cancel();
    }
    return false;
}

void TPictureChooser::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Cancel();
}

void TPictureChooser::Close() {
    // Cleared before hide, which takes the focus away: focusOutEvent then calls Cancel, and that
    // must find the offer already over.
    Open = false;
    qApp->removeEventFilter(this);
    hide();
    // The pointer turns null if that widget was destroyed meanwhile.
    if (FocusBefore)
        FocusBefore->setFocus(Qt::OtherFocusReason);
}

void TPictureChooser::Pick(int index) {
    if (!Open)
        return;
    // Closing first lets the handler call Offer again without the new column being closed behind
    // it.
    Close();
    if (OnPick)
        OnPick(index);
}

void TPictureChooser::Cancel() {
    if (!Open)
        return;
    Close();
    if (OnCancel)
        OnCancel();
}
