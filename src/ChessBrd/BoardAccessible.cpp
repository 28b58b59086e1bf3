#include "ChessBrd/BoardAccessible.h"

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/view/BoardDescription.h"

TBoardAccessible::TBoardAccessible(TChessBrd* board)
    : QAccessibleWidget(board, QAccessible::Canvas) {}

QString TBoardAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    return QString::fromStdString(BoardDescription(static_cast<TChessBrd*>(widget())->Game()));
}

void TBoardAccessible::Attach(TChessBrd& board) {
    static const bool installed = (QAccessible::installFactory(&TBoardAccessible::Create), true);
    (void)installed;
    ReplaceEarlyInterface(board);
    QObject::connect(&board, &TChessBrd::GameChanged, &board, [&board] { AnnounceChange(board); });
}

QAccessibleInterface* TBoardAccessible::Create(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TChessBrd*>(object))
        return new TBoardAccessible(board);
    return nullptr;
}

// Qt asks for the board's interface while the board is still being built, as a plain widget,
// and keeps the one it got; the board's own takes its place.
void TBoardAccessible::ReplaceEarlyInterface(TChessBrd& board) {
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(&board);
    if (early && !dynamic_cast<TBoardAccessible*>(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

void TBoardAccessible::AnnounceChange(TChessBrd& board) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
