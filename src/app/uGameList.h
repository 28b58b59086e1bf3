#pragma once

#include "ChessBrd/pgn/PgnLexer.h"

#include <QDialog>
#include <QTimer>
#include <memory>
#include <vector>

namespace Ui {
class TFGameList;
}

class QSortFilterProxyModel;
class TGameListModel;

// Open Game for a file of several games: the list of its games, sorted by any column and
// searched by typing, to choose the one to open. A game that cannot be opened is listed with
// its problem and cannot be chosen; the moves of every game are checked while the list shows.
class TFGameList : public QDialog {
    Q_OBJECT

public:
    // The games must outlive the dialog.
    TFGameList(const QString& fileName, const std::vector<PgnGameText>& games,
               QWidget* parent = nullptr);
    ~TFGameList() override;

    // The index in the file of the game chosen, once the dialog is accepted.
    int ChosenGame() const { return Chosen; }
    // Whether games are still being checked by the rules.
    bool Checking() const { return Checker.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FilterChanged(const QString& text);
    void CheckSomeGames();
    void ChooseCurrent();
    void ShowChoice();
    void SelectFirstOpenable();
    int CurrentGame() const;

    std::unique_ptr<Ui::TFGameList> Layout;
    const std::vector<PgnGameText>& Games;
    TGameListModel* Model;
    QSortFilterProxyModel* Shown;
    QTimer Checker;
    std::size_t NextToCheck = 0;
    int Chosen = -1;
};
