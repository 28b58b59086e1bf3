#pragma once

// The window's kept game: the unfinished game written whole, with the position on show and the
// file it came from, once the window is idle after a change of the game, in one go for every
// change since, so that the move itself waits for no file; read back at the next start. When
// the game cannot be kept, the message panel says so once, until keeping works again.

#include "GameKeeper.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TChessBrd;
class TChessGame;

class TKeptGamePart : public QObject {
    Q_OBJECT

public:
    // What the part asks of the window.
    struct TWindow {
        // The game as Save Game writes it.
        std::function<std::string(const TChessGame&)> GameText;
        std::function<TGameOrigin()> Origin;
        // A message in the message panel, and its end while it still shows.
        std::function<void(const QString&)> ShowNotice;
        std::function<void(const QString&)> WithdrawNotice;
    };

    TKeptGamePart(const TChessBrd& board, std::unique_ptr<TGameKeeper> keeper, TWindow window,
                  QObject* parent = nullptr);

    // The game the last run left; nothing when there is none.
    std::optional<TKeptGame> Restore() const { return Keeper->Restore(); }
    // Keeps the game once the window is idle; every change of the game comes here.
    void KeepSoon();
    // Keeps it now, when a change waits: before the window goes.
    void KeepNow();

protected:
    bool event(QEvent* event) override;

private:
    bool NothingToResume() const;
    bool Keep(std::string& problem) const;
    void Failed(const std::string& problem);
    void Recovered();

    const TChessBrd& Board;
    std::unique_ptr<TGameKeeper> Keeper;
    TWindow Window;
    // A change not kept yet, and whether a request to keep it is on its way.
    bool Pending = false;
    bool Queued = false;
    // The notice of the present failure, once told; empty while keeping works.
    QString Notice;
};
