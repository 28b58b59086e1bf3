/*
 * Turns Qt's mouse events into the control's own handlers and carries a drag from Idle through
 * Pending to Started and back. A press records the point and button, BeginDrag arms the drag, and
 * moves past the drag distance start it and feed DragTo, which keeps Target and its answer
 * current. The release finishes it, while the application-wide event filter catches Escape, a
 * second button or a lost mouse and aborts it. Both ways pass through EndDragState, which undoes
 * the cursor and the filter.
 */
#include "platform/DragControl.h"

#include "platform/Event.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdlib>
#include <optional>

namespace {

// Gives nothing for side buttons; Press and mouseReleaseEvent then return early, so such buttons
// fire no event.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

// Qt counts the pressed button in buttons() on a press but leaves it out on its release: Ctrl with
// a left press gives ssCtrl and ssLeft, the release ssCtrl alone.
TShiftState ShiftOf(const QMouseEvent* event) {
    const Qt::KeyboardModifiers keys = event->modifiers();
    const Qt::MouseButtons buttons = event->buttons();
    TShiftState shift;
    shift.setFlag(ssShift, keys.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, keys.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, keys.testFlag(Qt::ControlModifier));
    shift.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return shift;
}

QPoint LocalPoint(const QMouseEvent* event) {
    return event->position().toPoint();
}

QPoint GlobalPoint(const QMouseEvent* event) {
    return event->globalPosition().toPoint();
}

} // namespace

TDragControl::TDragControl(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    setMouseTracking(true);
}

TDragControl::~TDragControl() {
    EndDragState();
}

void TDragControl::BeginDrag(bool immediate) {
    // A second call during a drag must change nothing: DragButton has to stay the button that
    // began it. In automatic mode this also makes a BeginDrag from an OnMouseDown handler a no-op
    // for the left button.
    if (State != DragState::Idle)
        return;
    State = DragState::Pending;
    DragButton = PressButton;
    // Installed on the application, since Escape, popups and stray releases go to other objects
    // than this control.
    qApp->installEventFilter(this);
    if (immediate) {
        StartDrag();
        DragTo(PressPoint);
    }
}

void TDragControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    FireEvent(OnMouseDown, this, button, shift, x, y);
}

void TDragControl::MouseMove(TShiftState shift, int x, int y) {
    FireEvent(OnMouseMove, this, shift, x, y);
}

void TDragControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    FireEvent(OnMouseUp, this, button, shift, x, y);
}

void TDragControl::Click() {
    FireEvent(OnClick, this);
}

void TDragControl::DblClick() {
    FireEvent(OnDblClick, this);
}

void TDragControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    // Reset here so that a control without an OnDragOver handler refuses the drop.
    accept = false;
    FireEvent(OnDragOver, this, source, x, y, state, accept);
}

void TDragControl::DragDrop(TObject* source, int x, int y) {
    FireEvent(OnDragDrop, this, source, x, y);
}

void TDragControl::mousePressEvent(QMouseEvent* event) {
    Press(event, {});
}

// Qt sends this event in place of the second press, so it must also do a press's work. OnDblClick
// fires before OnMouseDown.
void TDragControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        DblClick();
    Press(event, ssDouble);
}

void TDragControl::Press(QMouseEvent* event, TShiftState extra) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button)
        return;
    // Recorded before BeginDrag and MouseDown, as a drag begun in either takes its button and
    // starting point from here.
    PressPoint = GlobalPoint(event);
    PressButton = event->button();
    PressMayClick = *button == mbLeft;
    // The second press of a double click leaves only PressMayClick set, so its release calls
    // ClickedAt but not Click.
    ClickPending = PressMayClick && !extra.testFlag(ssDouble);
    if (FDragMode == dmAutomatic && *button == mbLeft)
        BeginDrag(false);
    const QPoint at = LocalPoint(event);
    MouseDown(*button, ShiftOf(event) | extra, at.x(), at.y());
}

// While a drag runs, the moves belong to the drag and the control sees no mouse moves.
void TDragControl::mouseMoveEvent(QMouseEvent* event) {
    if (State == DragState::Pending && PastDragDistance(GlobalPoint(event)))
        StartDrag();
    // Tested afresh, so the move that starts the drag also drags to its own position.
    if (State == DragState::Started) {
        DragTo(GlobalPoint(event));
        return;
    }
    const QPoint at = LocalPoint(event);
    MouseMove(ShiftOf(event), at.x(), at.y());
}

void TDragControl::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button)
        return;
    const QPoint at = LocalPoint(event);
    // Worked out before the drag ends and handlers run, because those may change the flags.
    // StartDrag has already cleared both flags if the drag ran, so its release never counts as a
    // click.
    const bool overThis = *button == mbLeft && rect().contains(at);
    const bool clicked = ClickPending && overThis;
    const bool clickedAt = PressMayClick && overThis;
    ClickPending = PressMayClick = false;
    // Only the button that began a drag ends it; a drag that never passed the drag distance
    // stays a click.
    if (event->button() == DragButton) {
        if (State == DragState::Started)
            FinishDrag(GlobalPoint(event));
        else
            EndDragState();
    }
    if (clicked)
        Click();
    if (clickedAt)
        ClickedAt(at.x(), at.y());
    MouseUp(*button, ShiftOf(event), at.x(), at.y());
}

// Escape and a chord press are swallowed and reach no widget; an event that merely shows the mouse
// is lost ends the drag and still goes on to its receiver.
bool TDragControl::eventFilter(QObject* watched, QEvent* event) {
    if (State != DragState::Idle && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CancelDrag();
        return true;
    }
    if (State != DragState::Idle && IsChordPress(event)) {
        LoseDrag();
        return true;
    }
    if (State != DragState::Idle && LosesTheMouse(watched, event))
        LoseDrag();
    return QWidget::eventFilter(watched, event);
}

// The release that would end the drag can no longer reach this control: the window that
// shows now takes the mouse, or the release has already gone elsewhere.
bool TDragControl::LosesTheMouse(QObject* watched, QEvent* event) const {
    switch (event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        return watched == window();
    case QEvent::Show:
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->windowType() == Qt::Popup;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Qt passes mouse events through the window object before the widget. Without the widget
        // test, this control's own release would be seen there first, with another receiver, and
        // be taken for a lost one.
        return watched->isWidgetType() &&
               MissesTheDragButton(watched, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

// Another button pressed while the drag button is held: the hand has changed its mind, and
// the press itself starts nothing.
bool TDragControl::IsChordPress(QEvent* event) const {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // With left dragging, a right press has button() right and buttons() left and right, so it is
    // a chord. If left is absent from buttons(), its release was missed, and LosesTheMouse handles
    // it instead.
    return mouse->button() != DragButton && mouse->buttons().testFlag(DragButton);
}

// Only this control's release of the drag button ends a drag normally; a second press of
// that button means its release was never seen.
bool TDragControl::MissesTheDragButton(QObject* watched, const QMouseEvent* event) const {
    // Moves have no button() of their own, so they are judged by buttons(): a left drag goes on
    // while left is listed there and is lost once it is not.
    if (event->button() != DragButton)
        return !event->buttons().testFlag(DragButton);
    return event->type() != QEvent::MouseButtonRelease || watched != this;
}

bool TDragControl::PastDragDistance(QPoint position) const {
    const int distance = QApplication::startDragDistance();
    // Each axis is measured alone and must exceed the distance: with a distance of 10, a move by
    // (10, 10) stays pending and one by (11, 0) starts the drag.
    return std::abs(position.x() - PressPoint.x()) > distance ||
           std::abs(position.y() - PressPoint.y()) > distance;
}

void TDragControl::StartDrag() {
    // Set before OnStartDrag fires, so Dragging() is already true in the handler, and EndDragState
    // knows there is an override cursor to restore.
    State = DragState::Started;
    ClickPending = PressMayClick = false;
    QApplication::setOverrideCursor(crNoDrop);
    FireEvent(OnStartDrag, this);
}

void TDragControl::DragTo(QPoint globalPosition) {
    // Updated first because LeaveTarget reports this position to the old target, in whose
    // coordinates it may lie outside the control. The old target hears dsDragLeave before the new
    // one hears dsDragEnter.
    LastPointer = globalPosition;
    TDragControl* over = ControlAt(globalPosition);
    TDragState state = dsDragMove;
    if (over != Target) {
        LeaveTarget();
        Target = over;
        state = dsDragEnter;
    }
    TargetAccepts = false;
    if (Target) {
        const QPoint at = Target->mapFromGlobal(globalPosition);
        Target->DragOver(this, at.x(), at.y(), state, TargetAccepts);
    }
    // Target is a QPointer and becomes null if its handler deleted the control, so acceptance is
    // dropped before DragCursor() is read through it.
    TargetAccepts = TargetAccepts && Target;
    QApplication::changeOverrideCursor(TargetAccepts ? Target->DragCursor() : crNoDrop);
}

void TDragControl::LeaveTarget() {
    if (Target) {
        const QPoint at = Target->mapFromGlobal(LastPointer);
        bool ignored = false;
        Target->DragOver(this, at.x(), at.y(), dsDragLeave, ignored);
    }
    Target = nullptr;
    TargetAccepts = false;
}

// The drag's own state is cleared before the handlers run, so that a handler may open a
// dialog or start another drag.
void TDragControl::FinishDrag(QPoint globalPosition) {
    // Asks the control under the release point once more, so the drop rests on its answer there
    // and not on that of an earlier move.
    DragTo(globalPosition);
    // Kept apart because EndDragState clears Target. As a QPointer it turns null if DragDrop
    // deletes the control, and EndDrag then reports no target.
    const QPointer<TDragControl> target = TargetAccepts ? Target : nullptr;
    EndDragState();
    if (target) {
        const QPoint at = target->mapFromGlobal(globalPosition);
        target->DragDrop(this, at.x(), at.y());
    } else {
        DragCanceled();
    }
    EndDrag(target, globalPosition);
}

void TDragControl::CancelDrag() {
    AbortDrag(&TDragControl::DragCanceled);
}

void TDragControl::LoseDrag() {
    if (State != DragState::Idle)
        AbortDrag(&TDragControl::DragLost);
}

// A pending drag ends silently; a release that still arrives is no click.
void TDragControl::AbortDrag(void (TDragControl::*handler)()) {
    ClickPending = PressMayClick = false;
    if (State != DragState::Started) {
        EndDragState();
        return;
    }
    // Must come before EndDragState, which forgets the target without sending it dsDragLeave.
    LeaveTarget();
    EndDragState();
    (this->*handler)();
    EndDrag(nullptr, LastPointer);
}

void TDragControl::EndDrag(TDragControl* target, QPoint globalPosition) {
    if (!OnEndDrag)
        return;
    // OnEndDrag gets the position in the target's coordinates, or in this control's own when there
    // was no drop.
    const QPoint at =
        (target ? static_cast<QWidget*>(target) : this)->mapFromGlobal(globalPosition);
    FireEvent(OnEndDrag, this, target, at.x(), at.y());
}

// Harmless when Idle, so the destructor and the release may call it freely. Both tests need the
// old State, so it is reset after them; each override cursor and filter is thus removed exactly
// once.
void TDragControl::EndDragState() {
    if (State == DragState::Started)
        QApplication::restoreOverrideCursor();
    if (State != DragState::Idle)
        qApp->removeEventFilter(this);
    State = DragState::Idle;
    Target = nullptr;
    TargetAccepts = false;
}

// Drops land only on controls of the dragging control's own window; the drag image above
// them lets the pointer through.
TDragControl* TDragControl::ControlAt(QPoint globalPosition) const {
    QWidget* top = window();
    const QPoint inTop = top->mapFromGlobal(globalPosition);
    QWidget* widget = top->childAt(inTop);
    // childAt gives null both over the window's bare area and outside it; the rectangle tells them
    // apart.
    if (!widget && top->rect().contains(inTop))
        widget = top;
    // Climbs to the nearest drag control, so a plain child widget counts as part of the control
    // that holds it.
    while (widget && !qobject_cast<TDragControl*>(widget))
        widget = widget->parentWidget();
    return qobject_cast<TDragControl*>(widget);
}
