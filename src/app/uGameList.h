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
class TGameIndexer;
class TGameListModel;

// Open Game for a file of several games: the list of its games, sorted by any column and
// searched by typing, to choose the one to open. A game that cannot be opened is listed with
// its problem and cannot be chosen; the moves of every game are checked while the list shows,
// those on screen first. The list of a file still being indexed grows as its games are found,
// with a bar showing how far the reading has gone; the checking waits for the index.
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

    // Adds the rows of the games the indexer finds after the first ones; the indexer must
    // outlive the dialog.
    void Follow(TGameIndexer& indexer);

    // The index in the file of the game chosen, once the dialog is accepted.
    int ChosenGame() const { return Chosen; }
    // Whether games are still being found, or found or checked by the rules.
    bool Indexing() const;
    bool Checking() const { return Indexing() || Checker.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FilterChanged(const QString& text);
    void AddRows(const std::vector<PgnGameListRow>& rows, std::uintmax_t bytesRead,
                 std::uintmax_t fileSize);
    void IndexEnded();
    void ShowPrompt();
    void CheckSomeGames();
    // The next game to check, one on screen before the others; -1 when all are checked.
    int NextGameToCheck();
    int UncheckedOnScreen() const;
    // The game's problem found by the rules or in reading it again; empty when it can be opened.
    std::string CheckedProblem(std::size_t number) const;
    void ChooseCurrent();
    void ShowChoice();
    void SelectFirstOpenable();
    int CurrentGame() const;

    std::unique_ptr<Ui::TFGameList> Layout;
    QString FileName;
    TGameReader ReadGame;
    const TGameIndexer* Indexer = nullptr;
    TGameListModel* Model;
    QSortFilterProxyModel* Shown;
    QTimer Checker;
    std::vector<bool> Checked;
    std::size_t NextToCheck = 0;
    int Chosen = -1;
};
