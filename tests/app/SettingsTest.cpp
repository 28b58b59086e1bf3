/*
 * Writes settings files into a temporary folder, loads them back and compares the result field by
 * field. Unusable contents must give the values of a default-constructed TSettings, and saved
 * values must come back unchanged. Load opens its own QSettings on the same path the tests write
 * to, so a test has to finish writing before it loads.
 */
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings as the program reads them from a file of these contents; none for a missing
// file, and a folder in the file's place for one that cannot be read.
class SettingsTest : public testing::Test {
protected:
    QString Path() const { return Folder.filePath("kortalo.conf"); }
    void Write(const QByteArray& contents) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    TSettings Load() {
        QSettings store(Path(), QSettings::IniFormat);
        return TSettings::Load(store);
    }

    QTemporaryDir Folder;
};

// A comparable copy of the settings, so that one EXPECT_EQ covers all these fields. A field added
// here must also be added to Of, which fills them by position.
struct Kept {
    int SearchDepth;
    bool UserPlaysWhite;
    QPoint WindowPosition;
    QSize WindowSize;
    bool AboutShown;
    bool ShowLegalMoves;
    bool MoveListShown;
    bool operator==(const Kept&) const = default;
};

Kept Of(const TSettings& settings) {
    return {settings.SearchDepth,  settings.UserPlaysWhite, settings.WindowPosition,
            settings.WindowSize,   settings.AboutShown,     settings.ShowLegalMoves,
            settings.MoveListShown};
}

const Kept Defaults = Of(TSettings());

} // namespace

TEST_F(SettingsTest, WhatCannotBeReadGivesTheDefaults) {
    // Each row must leave all fields at their defaults, so one accepted value fails it.
    // SearchDepth=4 counts as out of range, although 3 and 5 read back in the next test. The
    // binary row gives its length because the bytes include zeros, which would otherwise end the
    // string.
    const struct {
        const char* Name;
        QByteArray Contents;
    } rows[] = {
        {"empty", ""},
        {"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x00", 9)},
        {"cut short", "[Game]\nSearchDepth=\nUserPlaysWhite=fa\n[Window]\nSize=@Size(3"},
        {"out of range",
         "[Game]\nSearchDepth=4\nUserPlaysWhite=2\n[Window]\nPosition=@Point(10 10)\n"
         "Size=@Size(0 400)\n[Start]\nAboutShown=yes\n[View]\nShowLegalMoves=0\n"
         "MoveListShown=no\n"},
        {"too large", "[Game]\nSearchDepth=99999999999\n[Window]\nPosition=@Point(0 0)\n"
                      "Size=@Size(400 100000)\n"},
        {"wrong types", "[Game]\nSearchDepth=@Point(1 2)\nUserPlaysWhite=@Size(1 1)\n[Window]\n"
                        "Position=10\nSize=true\n[Start]\nAboutShown=@Point(1 1)\n"
                        "[View]\nMoveListShown=@Size(1 1)\n"},
        {"a broken section", "[Game\nSearchDepth=5\n"},
    };
    EXPECT_EQ(Of(Load()), Defaults) << "missing";
    for (const auto& row : rows) {
        Write(row.Contents);
        EXPECT_EQ(Of(Load()), Defaults) << row.Name;
    }
    // The file has to go first, since mkdir fails while the name is taken.
    QFile::remove(Path());
    ASSERT_TRUE(QDir(Folder.path()).mkdir("kortalo.conf"));
    EXPECT_EQ(Of(Load()), Defaults) << "a folder in the file's place";
}

TEST_F(SettingsTest, EveryLevelReadsBack) {
    for (const int depth : {TSettings::BeginnerDepth, 1, 2, 3, 5, 6}) {
        TSettings chosen;
        chosen.SearchDepth = depth;
        {
            // QSettings writes its pending changes when destroyed, so this block must close before
            // Load reads the file.
            QSettings store(Path(), QSettings::IniFormat);
            chosen.Save(store);
        }
        EXPECT_EQ(Load().SearchDepth, depth);
    }
}

TEST_F(SettingsTest, SavedSettingsReadBackAlsoOverADamagedFile) {
    TSettings chosen;
    chosen.SearchDepth = 5;
    chosen.UserPlaysWhite = false;
    chosen.WindowPosition = QPoint(-20, 30);
    chosen.WindowSize = QSize(500, 640);
    chosen.AboutShown = true;
    chosen.ShowLegalMoves = false;
    chosen.MoveListShown = false;
    for (const QByteArray& before : {QByteArray(), QByteArray("\x00\xff[Game\n=\x01", 10)}) {
        Write(before);
        {
            QSettings store(Path(), QSettings::IniFormat);
            chosen.Save(store);
        }
        EXPECT_EQ(Of(Load()), Of(chosen)) << before.size();
    }
}
