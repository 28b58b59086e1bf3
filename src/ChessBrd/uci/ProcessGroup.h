#pragma once

// An engine's process in a process group of its own, so that whatever it starts ends with it
// (Debian's gnuchessu is a shell script that starts gnuchess). The process dies with the
// program, even when the program is killed.

#include <QString>
#include <QStringList>
#include <sys/types.h>

class QProcess;

// The group's id, which is the process's, or 0 when it did not start.
pid_t StartInOwnGroup(QProcess& process, const QString& program, const QStringList& arguments);
// "quit", a short wait, and then the whole group killed, the process waited for.
void EndGroup(QProcess& process, pid_t group);
