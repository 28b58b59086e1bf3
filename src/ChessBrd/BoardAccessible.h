#pragma once

// The board as assistive technology sees it: a canvas named by its host ("Chess board") whose
// description says whose move it is and the last move. The description is worked out only when
// a screen reader asks for it, so that a move costs nothing while none listens.

#include <QAccessibleWidget>

class TChessBrd;

class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TChessBrd* board);

    QString text(QAccessible::Text t) const override;

    // Gives every board this interface and tells a listening screen reader of each change of
    // the board's game.
    static void Attach(TChessBrd& board);

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    static void ReplaceEarlyInterface(TChessBrd& board);
    static void AnnounceChange(TChessBrd& board);
};
