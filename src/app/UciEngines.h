#pragma once

// The other engines the computer's seat can take: programs that speak UCI, found where Debian
// installs them or added by the user, each kept as one entry: the program's path, or the
// program with its arguments as a shell would split them ("gnuchess --uci").

#include "ChessBrd/uci/UciEngineRunner.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

struct TEngineCommand {
    QString Program;
    QStringList Arguments;
};

// The engines found by their usual names in /usr/games and along the search path given (as
// PATH spells it), each once however many ways lead to it.
QStringList FindUciEngines(const QString& searchPath);
// The program and arguments of an entry; a program named without a folder is looked for along
// the search path and then in /usr/games. An entry that is a file is the program alone.
TEngineCommand EngineCommandOf(const QString& entry);
// An entry for a program and its arguments, which EngineCommandOf reads back.
QString EngineEntryOf(const TEngineCommand& command);
// Whether the program starts and answers "uci" with "uciok" within a few seconds; one that
// does not is ended with all it started. Kortalo itself never is.
bool SpeaksUci(const QString& entry);
// The name an engine goes by in the menu and the messages: its file's name, with its
// arguments.
QString EngineName(const QString& entry);
// A level's caption with what it sets in the engine: "Medium (Elo 2075)", "Medium (Skill
// Level 10)", "Medium (full strength)"; the caption alone while that is not known.
QString LevelCaption(const QString& caption, const std::optional<TUciStrength>& strength);

// The entry of a program the user chooses and the arguments given for it; empty when the user
// cancelled.
QString AskEngineToAdd(QWidget* parent);
// One of the entries added, chosen by the user; empty when the user cancelled.
QString AskEngineToRemove(QWidget* parent, const QStringList& added);
