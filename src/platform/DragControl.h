#pragma once

#include "platform/Types.h"

#include <QPointer>
#include <QWidget>
#include <functional>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// How a drag meets a control: the pointer came in, moves over it, or left it.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
// Target is the control that took the drop, or null when the drag was cancelled.
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;

// A control with the mouse and the control drag-and-drop protocol: a drag begun on a press
// starts only once the pointer has moved past the system's drag distance; the control under
// the pointer is asked on every move whether it accepts a drop; a release over an accepting
// control drops there, any other release or Escape cancels. A drag also ends, as lost, when
// the control loses the mouse: a modal window or a popup opens, its window is no longer
// active, or a mouse event shows that the button which began the drag was let go unseen.
// Each handler fires its published event before a derived control adds its own work.
class TDragControl : public QWidget {
    Q_OBJECT

public:
    explicit TDragControl(QWidget* parent = nullptr);
    ~TDragControl() override;

    // Begins a drag of this control, held by the button of the last press; unless immediate,
    // it starts once the pointer has moved farther than the system's drag distance from the
    // press.
    void BeginDrag(bool immediate);
    bool Dragging() const { return State == DragState::Started; }

    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TStartDragEvent OnStartDrag;

protected:
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    // A left press released over the control with no drag started or lost in between. Unlike
    // Click, the second press of a double click counts too: two quick clicks on two places are
    // two clicks there.
    virtual void ClickedAt(int /*x*/, int /*y*/) {}
    // Accept arrives false; an assigned OnDragOver may set it.
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TObject* source, int x, int y);
    // A drag of this control ended without an accepted drop.
    virtual void DragCanceled() {}
    // A drag of this control ended because the control lost the mouse; nobody chose to drop.
    virtual void DragLost() {}
    // Ends a drag of this control, pending or running, as if the control had lost the mouse.
    void LoseDrag();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class DragState { Idle, Pending, Started };

    void Press(QMouseEvent* event, TShiftState extra);
    bool PastDragDistance(QPoint position) const;
    void StartDrag();
    void DragTo(QPoint globalPosition);
    void FinishDrag(QPoint globalPosition);
    void CancelDrag();
    void AbortDrag(void (TDragControl::*handler)());
    bool IsChordPress(QEvent* event) const;
    bool LosesTheMouse(QObject* watched, QEvent* event) const;
    bool MissesTheDragButton(QObject* watched, const QMouseEvent* event) const;
    void LeaveTarget();
    void EndDrag(TDragControl* target, QPoint globalPosition);
    void EndDragState();
    TDragControl* ControlAt(QPoint globalPosition) const;

    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    DragState State = DragState::Idle;
    QPoint PressPoint;
    Qt::MouseButton PressButton = Qt::NoButton;
    Qt::MouseButton DragButton = Qt::NoButton;
    QPoint LastPointer;
    bool ClickPending = false;
    bool PressMayClick = false;
    QPointer<TDragControl> Target;
    bool TargetAccepts = false;
};
