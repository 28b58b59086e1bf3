#pragma once

// TComputerPlayers: the names the computer's seat went by in one game, in the order they first
// played in it: one engine with its level, or each of them when the seat changed hands.

#include <QString>
#include <QStringList>

class TUciEngineRunner;

class TComputerPlayers {
public:
    void Clear() { Names.clear(); }
    void Played(const QString& name);
    // The names that played, or the one seated while none has.
    QString Name(const QString& seated) const;

    // The seat's name now: the other engine's own name (its file's before it has told it), or
    // Kortalo's, with the level.
    static QString Seated(const TUciEngineRunner* rival, const QString& program,
                          const QString& levelName);

private:
    QStringList Names;
};
