#pragma once

// The choices the program keeps between runs, in the desktop's settings file. Each value is
// checked as it is read: a file that is missing, damaged or unreadable, and a value out of
// range, give the default. A choice that joins later gets its member and its key here.

#include "ChessBrd/engine/PlayingLevels.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QSettings;

class TSettings {
public:
    // The level kept as its setting: the search depth it sets, or BeginnerDepth.
    static constexpr int BeginnerDepth = TPlayingLevel::BeginnerSetting;
    int SearchDepth = 2;
    bool UserPlaysWhite = true;
    // Where the window's frame stood and the size of the window inside it; an empty size when
    // none is kept.
    QPoint WindowPosition;
    QSize WindowSize;
    bool AboutShown = false;
    bool ShowLegalMoves = true;
    bool MoveListShown = true;
    // The engines the user added, by their program files, and the program of the one chosen to
    // play; empty for the built-in engine.
    QStringList AddedEngines;
    QString Opponent;

    static TSettings Load(QSettings& store);
    // Written through at once, so that a crash keeps them too.
    void Save(QSettings& store) const;
};
