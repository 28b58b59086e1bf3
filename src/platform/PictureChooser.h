#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

// A column of pictures laid over a widget until the user picks one: a click on a picture or its
// key picks it, Enter the first. Escape, a press anywhere else, the focus going elsewhere or a
// shortcut cancels, before the shortcut acts. Either way the column hides first, then the host
// hears of it.
class TPictureChooser : public QWidget {
public:
    struct Option {
        QImage Picture;
        Qt::Key Key;
    };

    explicit TPictureChooser(QWidget* parent);

    // The first option fills `firstCell`; the others follow it one cell at a time, downwards
    // or upwards.
    void Offer(const std::vector<Option>& options, QRect firstCell, bool downwards);
    bool Offering() const { return Open; }

    std::function<void(int index)> OnPick;
    std::function<void()> OnCancel;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect CellOf(int index) const;
    int OptionOfKey(const QKeyEvent& key) const;
    void Close();
    void Pick(int index);
    void Cancel();

    std::vector<Option> Options;
    int CellSize = 0;
    bool Downwards = true;
    bool Open = false;
    QPointer<QWidget> FocusBefore;
};
