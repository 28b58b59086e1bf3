#pragma once

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "KeptGamePart.h"
#include "OpenedGame.h"
#include "Settings.h"
#include "platform/Types.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Ui {
class TFMain;
}

class QAction;
class QActionGroup;
class QSettings;
class TChessGame;
class TMoveList;
class TThinkingDisplay;
class TUciEngineRunner;

// The main window: one board on which the user plays either side against the engine, the
// maker's banner, the menu and two status panels.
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

    // A game of a PGN file, played on from its last position: the only one, or the one the
    // user chooses from the list of the file's games. A file that cannot be read, or a game
    // that breaks the rules, is reported and changes nothing.
    bool OpenGameFile(const QString& path);
    // The game from its first position to the one on show; a failure is reported. Save Game
    // writes to this file again until a new game begins. A game that was opened keeps what its
    // file said of it, and saved into that file it replaces itself there alone.
    bool SaveGameFile(const QString& path);

    // A program that speaks UCI joins the Opponent menu and the settings and becomes the
    // opponent; one that does not is reported and changes nothing.
    bool AddEngine(const QString& program);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyBoardSettings();
    void ConnectBoardEvents();
    void ConnectCommands();
    void PlaceMoveList();
    void FitOuterSize();
    bool PlaceAsKept(QSize frame, QSize needed);
    void SaveSettings();
    void ShowKeptGame(TKeptGame kept);
    TKeptGamePart::TWindow KeptGameWindow();
    std::string GameText(const TChessGame& game) const;
    void ShowLogoForScreen();
    bool IsGameShortcut(const QKeySequence& keys) const;

    void FormCreate();
    void FormActivate();
    void FormClose();

    // ---- Menu commands ----
    void Game1Click();
    void NewGame1Click();
    void NewGameAsBlack1Click();
    void MoveBack1Click();
    void MoveForward1Click();
    void MoveNow1Click();
    void OpenGame1Click();
    void SaveGame1Click();
    void SaveGameAs1Click();
    void Exit1Click();
    void Beginner1Click();
    void VeryEasy1Click();
    void Easy1Click();
    void Medium1Click();
    void Difficult1Click();
    void VeryDifficult1Click();
    void QuickHelp1Click();
    void About1Click();
    void ShowLegalMoves1Click(bool checked);
    void Label3Click();
    void MoveList1Click(bool shown);
    void FlipBoard1Click();
    void ShowChosenPosition(int move, bool white);
    bool LastPositionShown() const;
    // The level items with the search depth of each, as the settings keep it.
    std::array<std::pair<QAction*, int>, 6> Levels() const;
    void SelectLevel(QAction* item);
    void SelectLevelOfDepth(int depth);
    QString LevelName() const;
    void UncheckLevels();
    // 0 for Very Easy to 4 for Very Difficult; none for the Beginner.
    std::optional<int> StrengthStep() const;

    // ---- The opponent ----
    void AddEngine1Click();
    void BuildOpponentMenu();
    void ChooseOpponent(const QString& program);
    void SeatOpponent();
    void ShowLevelStrengths();
    void EngineFailed(const QString& name, const QString& problem);
    bool ComputerJustMoved() const;

    // ---- Seats ----
    void StartGame(bool userPlaysWhite);
    void ShowGame(const TChessGame& game, bool userPlaysWhite);
    void PlayOn(bool userPlaysWhite);
    void KeepUsersSide(bool userPlaysWhite);

    // ---- Status panels ----
    void ChessBrd1LegalMove(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1Check(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1Mate(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1StaleMate(TObject* Sender, Square oldSq, Square newSq);
    void ChessBrd1IllegalMove(TObject* Sender, Square square);
    void ChessBrd1NoMatingMaterial(TObject* Sender);
    void ChessBrd1ThreefoldPosition(TObject* Sender);
    void ChessBrd1CalculationFailed(TObject* Sender, Square oldSq, Square newSq);
    void ShowMessage(const QColor& color, const QColor& textColor, const QString& caption);
    void ClearMessage();
    // The side to move, or at the last position of a game that has ended, its outcome.
    void ShowSideToMove();
    void ShowSideToMove(bool whiteToMove);
    void ShowOutcome(const QString& outcome);
    // No message, the side to move in the play panel, and the game running.
    void ShowGameGoingOn(bool whiteToMove);
    void ReportFileProblem(const QString& title, const QString& path, const QString& problem);
    std::optional<std::size_t> ChooseGame(const QString& path,
                                          const std::vector<PgnGameText>& games);
    bool SaveGameText(const std::string& path, const std::string& text, std::string& problem);

    // The game on show as it was read, while it is one that was opened.
    std::optional<TOpenedGame> Opened;

    std::unique_ptr<Ui::TFMain> Layout;
    std::unique_ptr<TThinkingDisplay> ThinkingShown;
    TMoveList* MoveList = nullptr;
    // How the last move of the record ended the game ("White wins", "Draw"), empty while it
    // goes on.
    QString Outcome;
    QSize OuterSize;
    // False once the host's engine failed to calculate a move, until another game begins.
    bool GameRunning = false;
    bool Activated = false;
    TSettings Choices;
    std::unique_ptr<QSettings> Store;
    TKeptGamePart* KeptGame = nullptr;
    QString GameFile;
    QString FileAtStart;
    QActionGroup* OpponentItems;
    // The other engine in the computer's seat, while it is there; the arbiter owns it.
    TUciEngineRunner* Rival = nullptr;
    QString RivalProgram;
    // Why the built-in engine plays: shown again after its moves until the user moves.
    QString EngineNote;
};
