#pragma once

#include "ChessBrd/ChessTypes.h"
#include "KeptGamePart.h"
#include "Settings.h"
#include "platform/Types.h"

#include <QMainWindow>
#include <memory>
#include <string>

namespace Ui {
class TFMain;
}

class QSettings;
class TEditMenu;
class TGameDocument;
class TGameEnding;
class TGameKeeper;
class TGameNavigation;
class TGameSeats;
class TLevelChoice;
class TMoveAnnouncements;
class TOpponentChoice;
class TStatusPanels;
class TThinkingDisplay;
class TUnsavedGame;
class TViewMenu;

// The main window: one board on which the user plays either side against the engine, the
// maker's banner, the menu and two status panels. It composes parts of one concern each, which
// it creates and wires here; its own commands and the board's events hand on to them.
class TFMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    // Takes up where the last run left off: its settings, and its unfinished game, or else a
    // new one with the user on the side kept. From here on the settings are kept in the store
    // and the game with the keeper.
    void Resume(std::unique_ptr<QSettings> store, std::unique_ptr<TGameKeeper> keeper);
    // A PGN file to open once the window is up, as Open Game does.
    void OpenAtStart(const QString& path) { FileAtStart = path; }

    // Goes on with the position on the board as a game: the user plays the side to move, the
    // computer the other, and the user's side is at the bottom.
    void PlayFromCurrentPosition();

    // As Open Game does, once the user agrees to leave a game not saved; the file the user
    // picks when none is named.
    void OpenGameUnlessKept(const QString& path);
    // As Open Game, Save Game As and Add Engine do with the file or program the user picks.
    bool OpenGameFile(const QString& path);
    bool SaveGameFile(const QString& path);
    bool AddEngine(const QString& program);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateParts();
    void ConnectBoardEvents();
    void ConnectCommands();
    void SaveSettings();
    std::string GameText(const TChessGame& game) const;

    void FormCreate();
    void FormActivate();
    void FormClose();

    // ---- Menu commands ----
    void Game1Click();
    void NewGame1Click();
    void StartGameUnlessKept(bool userPlaysWhite);
    void MoveBack1Click();
    void Exit1Click();
    void VeryEasy1Click();
    void Easy1Click();
    void Medium1Click();
    void Difficult1Click();
    void VeryDifficult1Click();
    void QuickHelp1Click();
    void About1Click();
    void Label3Click();

    // ---- The board's events ----
    void ChessBrd1LegalMove(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1Check(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1Mate(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1IllegalMove(TObject* Sender, Square square);
    void ChessBrd1NoMatingMaterial(TObject* Sender);
    void ChessBrd1ThreefoldPosition(TObject* Sender);
    void ChessBrd1CalculationFailed(TObject* Sender, Square oldSq, Square newSq);

    std::unique_ptr<Ui::TFMain> Layout;
    TSettings Choices;
    std::unique_ptr<QSettings> Store;
    std::unique_ptr<TKeptGamePart> KeptGame;
    std::unique_ptr<TStatusPanels> Panels;
    std::unique_ptr<TMoveAnnouncements> Announcements;
    std::unique_ptr<TLevelChoice> Levels;
    std::unique_ptr<TOpponentChoice> Opponents;
    std::unique_ptr<TGameDocument> Document;
    std::unique_ptr<TGameSeats> Seats;
    std::unique_ptr<TGameNavigation> Navigation;
    std::unique_ptr<TGameEnding> Ending;
    std::unique_ptr<TEditMenu> Edit;
    std::unique_ptr<TUnsavedGame> Unsaved;
    std::unique_ptr<TViewMenu> View;
    std::unique_ptr<TThinkingDisplay> ThinkingShown;
    QSize OuterSize;
    bool Activated = false;
    QString FileAtStart;
};
