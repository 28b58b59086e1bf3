/*
 * Connects three menu actions to the clipboard: copying takes text from the arbiter's game or the
 * GameText callback, pasting hands the clipboard's text to the document.
 */
#include "EditMenu.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/model/Fen.h"
#include "GameDocument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <utility>

TEditMenu::TEditMenu(const TItems& items, const TGameArbiter& arbiter, TGameDocument& document,
                     std::function<std::string()> gameText, std::function<bool()> mayLeaveGame)
    : Arbiter(arbiter), Document(document), GameText(std::move(gameText)),
      MayLeaveGame(std::move(mayLeaveGame)) {
    // The action is the context of its connection, so the connection ends with the action and not
    // with this object, which therefore has to outlive the actions' last trigger.
    QObject::connect(items.CopyFen, &QAction::triggered, items.CopyFen, [this] { CopyFen(); });
    QObject::connect(items.CopyPgn, &QAction::triggered, items.CopyPgn, [this] { CopyPgn(); });
    QObject::connect(items.Paste, &QAction::triggered, items.Paste, [this] { Paste(); });
}

void TEditMenu::CopyFen() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(ToFen(Arbiter.Game().FenFields())));
}

void TEditMenu::CopyPgn() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(GameText()));
}

void TEditMenu::Paste() {
    // A refusal leaves the document untouched.
    if (MayLeaveGame())
        Document.OpenText(QGuiApplication::clipboard()->text());
}
