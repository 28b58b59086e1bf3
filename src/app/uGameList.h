#pragma once

#include "ChessBrd/pgn/PgnGameList.h"
#include "ChessBrd/pgn/PgnLexer.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
    // A game of the list with its moves, read when its moves are checked; nothing, with the
    // reason in error, when it cannot be read.
    using TGameReader =
        std::function<std::optional<PgnGameText>(std::size_t number, std::string& error)>;

    TFGameList(const QString& fileName, std::vector<PgnGameListRow> rows, TGameReader readGame,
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
    // The game's problem found by the rules or in reading it again; empty when it can be opened.
    std::string CheckedProblem(std::size_t number) const;
    void ChooseCurrent();
    void ShowChoice();
    void SelectFirstOpenable();
    int CurrentGame() const;

    std::unique_ptr<Ui::TFGameList> Layout;
    TGameReader ReadGame;
    TGameListModel* Model;
    QSortFilterProxyModel* Shown;
    QTimer Checker;
    std::size_t NextToCheck = 0;
    int Chosen = -1;
};
