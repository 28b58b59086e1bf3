#pragma once

// The other engines the computer's seat can take: programs that speak UCI, found where Debian
// installs them or added by the user.

#include <QString>
#include <QStringList>

// The engines found by their usual names in /usr/games and along the search path given (as
// PATH spells it), each once however many ways lead to it.
QStringList FindUciEngines(const QString& searchPath);
// Whether the program starts and answers "uci" with "uciok" within a few seconds.
bool SpeaksUci(const QString& program);
// The name an engine goes by in the menu and the messages: its file's name.
QString EngineName(const QString& program);
