/*
 * Drives the modal list that opening a file of several games brings up, and checks what is opened,
 * saved back or refused. Window.OpenGameFile stays inside the list's own event loop until the list
 * closes, so each test first creates a GameListUser, whose timer keeps running in that loop and
 * acts on the list from within. What the action observes is stored in locals and checked once the
 * call has returned. The user object must outlive the last call that can show a message, since the
 * same timer closes those too.
 */
#include "AppFixture.h"
#include "GameIndexer.h"
#include "ModalCloser.h"
#include "uGameList.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <atomic>
#include <functional>
#include <future>

namespace {

// How long a person waits before acting on the list: until every game in it has been checked,
// until every game has been found, or not at all.
enum class TWaitFor { Checks, Index, Nothing };

// Acts on the list of games once it shows and has waited, as a person would; closes any message
// that follows and remembers it.
class GameListUser {
public:
    explicit GameListUser(std::function<void(TFGameList&)> act, TWaitFor waitFor = TWaitFor::Checks)
        : Act(std::move(act)), WaitFor(waitFor) {
        // The timer is a member, so the captured object lives as long as the timer that calls it.
        QObject::connect(&Poll, &QTimer::timeout, [this] { Look(); });
        Poll.start(5);
    }

    bool Shown = false;
    QStringList Messages;

private:
    void Look() {
        // A message over the list is the active modal widget, so it is dealt with first. This goes
        // on after the list has been used, which lets a later failed save return instead of
        // waiting for a click.
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Messages << message->text();
            message->close();
            return;
        }
        auto* list = qobject_cast<TFGameList*>(QApplication::activeModalWidget());
        // Until the list is visible and has finished what is waited for, the tick does nothing and
        // the next one, 5 ms later, looks again.
        if (Shown || !list || !list->isVisible() || Waiting(*list))
            return;
        // Set before acting, so that no tick during or after the action can start it a second
        // time.
        Shown = true;
        Act(*list);
    }

    bool Waiting(const TFGameList& list) const {
        return WaitFor == TWaitFor::Checks  ? list.Checking()
               : WaitFor == TWaitFor::Index ? list.Indexing()
                                            : false;
    }

    std::function<void(TFGameList&)> Act;
    TWaitFor WaitFor;
    QTimer Poll;
};

QTableView& GamesOf(TFGameList& list) {
    return *list.findChild<QTableView*>("Games");
}

QLineEdit& FilterOf(TFGameList& list) {
    return *list.findChild<QLineEdit*>("Filter");
}

// As a mouse does it: a click, then the second press that makes it a double-click.
void DoubleClickRow(TFGameList& list, int row) {
    QTableView& games = GamesOf(list);
    // The row counts the rows on show, not the games of the file: with the filter "Cy", row 0 is
    // game 2. The rectangle is in viewport coordinates, which is why the clicks go to the viewport
    // and not to the table.
    const QPoint centre = games.visualRect(games.model()->index(row, 1)).center();
    QTest::mouseClick(games.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(games.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(games.viewport(), Qt::LeftButton, {}, centre);
}

bool OpenOffered(TFGameList& list) {
    return list.findChild<QDialogButtonBox*>("Buttons")
        ->button(QDialogButtonBox::Open)
        ->isEnabled();
}

// The rows on show, each as "number White-Black", greyed ones marked.
QStringList ShownRows(TFGameList& list) {
    QStringList rows;
    const QAbstractItemModel& model = *GamesOf(list).model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex number = model.index(row, 0);
        rows << QString("%1 %2-%3%4")
                    .arg(number.data().toString(), model.index(row, 1).data().toString(),
                         model.index(row, 2).data().toString(),
                         number.flags().testFlag(Qt::ItemIsEnabled)
                             ? QString()
                             : " (" + model.index(row, 7).data().toString() + ")");
    }
    return rows;
}

const QByteArray ThreeGames =
    "[Event \"Club\"]\n[White \"Ann\"]\n[Black \"Bo\"]\n[Result \"1-0\"]\n\n"
    "1. e4 {first} e5 2. Nf3 1-0\n\n"
    "[Event \"Club\"]\n[White \"Cy\"]\n[Black \"Di\"]\n\n"
    "1. e4 e5 2. Ke3 *\n\n"
    "[Event \"Club\"]\n[White \"Ed\"]\n[Black \"Fay\"]\n"
    "[Result \"0-1\"]\n[X-Clock \"none\"]\n\n"
    "1. d4 {a} d5 $1 2. c4 {b} 0-1\n";

// Files of several games: the list offers them, opens the chosen one and keeps the others.
class GameListTest : public MainWindowFixture {
protected:
    // Each call overwrites the same games.pgn. The file closes on return, so the contents are on
    // disk before the path is used.
    QString WriteFile(const QByteArray& contents) {
        const QString path = Folder.filePath("games.pgn");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }
    QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
};

TEST_F(GameListTest, OffersTheGamesAndOpensTheOneChosenBySearchingAndEnter) {
    QStringList all, found;
    bool offeredForFound = false;
    GameListUser user([&](TFGameList& list) {
        all = ShownRows(list);
        QTest::keyClicks(&FilterOf(list), "fay");
        found = ShownRows(list);
        offeredForFound = OpenOffered(list);
        // Enter goes to the filter box with no row clicked, so the only game left by the search
        // must be the one that opens.
        QTest::keyClick(&FilterOf(list), Qt::Key_Return);
    });
    ASSERT_TRUE(Window.OpenGameFile(WriteFile(ThreeGames)));
    EXPECT_TRUE(user.Shown);
    EXPECT_EQ(all, (QStringList{"1 Ann-Bo", "2 Cy-Di (line 12: \"Ke3\" is not a legal move here)",
                                "3 Ed-Fay"}));
    EXPECT_EQ(found, QStringList{"3 Ed-Fay"});
    EXPECT_TRUE(offeredForFound);
    // The 64 squares run from a8 to h1 with spaces for empty ones: here after 1. d4 d5 2. c4.
    EXPECT_EQ(Board().Position(),
              "rnbqkbnrppp pppp           p      PP            PP  PPPPRNBQKBNR");
    EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
}

TEST_F(GameListTest, AGameThatCannotBeOpenedCannotBeChosen) {
    const std::string before = Board().Position();
    // Starts as true, so the test fails if the action never ran.
    bool offered = true;
    GameListUser user([&](TFGameList& list) {
        QTest::keyClicks(&FilterOf(list), "Cy");
        offered = OpenOffered(list);
        DoubleClickRow(list, 0);
        QTest::keyClick(&FilterOf(list), Qt::Key_Return);
        // Neither attempt should have closed the list; it is closed here so that OpenGameFile can
        // return.
        if (list.isVisible())
            list.reject();
    });
    EXPECT_FALSE(Window.OpenGameFile(WriteFile(ThreeGames)));
    EXPECT_TRUE(user.Shown);
    EXPECT_EQ(user.Messages, QStringList());
    EXPECT_FALSE(offered);
    EXPECT_EQ(Board().Position(), before);
}

TEST_F(GameListTest, TheGameOpenedIsSavedBackAloneWithWhatItsFileSaid) {
    const QString path = WriteFile(ThreeGames);
    GameListUser user([](TFGameList& list) { DoubleClickRow(list, 2); });
    ASSERT_TRUE(Window.OpenGameFile(path));
    Play({"e7e6"});
    ASSERT_TRUE(Window.SaveGameFile(path));
    const QByteArray firstTwo =
        ThreeGames.left(ThreeGames.indexOf("[Event \"Club\"]\n[White \"Ed"));
    // The added move leaves the game unfinished, so its result turns from 0-1 to *. The missing
    // standard tags are filled in, and the two games before it stay byte for byte.
    EXPECT_EQ(QString(Contents(path)),
              firstTwo + "[Event \"Club\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n"
                         "[Round \"-\"]\n[White \"Ed\"]\n[Black \"Fay\"]\n"
                         "[Result \"*\"]\n[X-Clock \"none\"]\n"
                         "[ECO \"D30\"]\n[Opening \"Queen's Gambit Declined\"]\n\n"
                         "1. d4 {a} 1... d5 $1 2. c4 {b} 2... e6 *\n");
}

// Over the size a text may have in memory: games of one line of moves each, Zed's the last.
QByteArray LargeFile() {
    const QByteArray game = "[Event \"Big\"]\n[White \"Ann\"]\n[Black \"Bo\"]\n\n"
                            "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 *\n\n";
    QByteArray contents;
    contents.reserve(9 << 20);
    // The shift binds tighter than the comparison, so games are added until the text reaches 9
    // MiB, about 97 thousand of them.
    while (contents.size() < 9 << 20)
        contents += game;
    return contents + "[Event \"Big\"]\n[White \"Zed\"]\n[Black \"Bo\"]\n\n1. d4 *\n";
}

TEST_F(GameListTest, AFileOfAnySizeOpensAndTheGameIsSavedBackIntoIt) {
    const QByteArray contents = LargeFile();
    const QString path = WriteFile(contents);
    GameListUser user(
        [](TFGameList& list) {
            QTest::keyClicks(&FilterOf(list), "zed");
            QTest::keyClick(&FilterOf(list), Qt::Key_Return);
        },
        TWaitFor::Index);
    // Zed's game is the last in the file, so the search can find it only after the whole file has
    // been indexed; hence the wait for Index.
    ASSERT_TRUE(Window.OpenGameFile(path));
    EXPECT_EQ(user.Messages, QStringList());
    EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
    Play({"d7d5"});
    ASSERT_TRUE(Window.SaveGameFile(path));
    const QByteArray saved = Contents(path);
    // Everything before Zed's game must be unchanged, so its offset in the old contents also holds
    // in the saved file.
    const qsizetype zed = contents.lastIndexOf("[Event");
    EXPECT_EQ(saved.left(zed), contents.left(zed));
    EXPECT_TRUE(saved.mid(zed).contains("[White \"Zed\"]")) << saved.mid(zed).toStdString();
    EXPECT_TRUE(saved.endsWith("1. d4 d5 *\n")) << saved.mid(zed).toStdString();

    // A file changed since it was read is refused, whatever its size.
    QFile file(path);
    // One appended newline leaves the games as they were, yet is enough for the save to be
    // refused.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n");
    file.close();
    EXPECT_FALSE(Window.SaveGameFile(path));
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_TRUE(user.Messages[0].contains("the file has changed since the game was read"))
        << user.Messages[0].toStdString();
}

// The reading is held after the tenth game until the list has been looked at.
TEST_F(GameListTest, TheFirstGamesAreListedBeforeTheFileIsReadAndClosingStopsTheReading) {
    const QByteArray contents = LargeFile();
    const std::size_t games = std::size_t(contents.count("[Event"));
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<std::size_t> reached = 0;
    // The hook captures locals by reference, so it is set before the file is opened and cleared
    // before they go. It blocks the reading at game ten while the list is still served, so the
    // count it stores is atomic.
    TGameIndexer::AfterGameForTesting = [&](std::size_t found) {
        reached = found;
        if (found == 10)
            released.wait();
    };
    int rows = 0;
    bool indexing = false, barShown = false;
    GameListUser user(
        [&](TFGameList& list) {
            rows = GamesOf(list).model()->rowCount();
            indexing = list.Indexing();
            barShown = list.findChild<QProgressBar*>("Progress")->isVisible();
            // Released before the list closes, so that closing cannot end up waiting for a reader
            // that is itself held.
            release.set_value();
            list.reject();
        },
        TWaitFor::Nothing);
    EXPECT_FALSE(Window.OpenGameFile(WriteFile(contents)));
    const std::size_t readWhenClosed = reached;
    TGameIndexer::AfterGameForTesting = nullptr;
    EXPECT_TRUE(user.Shown);
    EXPECT_TRUE(indexing);
    EXPECT_TRUE(barShown);
    EXPECT_GE(rows, 2);
    EXPECT_LE(rows, 10);
    // The hook recorded the last game reached; fewer than the file holds means the reading stopped
    // early.
    EXPECT_LT(readWhenClosed, games);
    EXPECT_EQ(user.Messages, QStringList());
}

TEST_F(GameListTest, AFileThatIsNoTextIsRefusedAtOnceWithTheReason) {
    // The list should not appear at all; if it did, this would close it and the test would fail on
    // Shown instead of hanging.
    GameListUser user([](TFGameList& list) { list.reject(); });
    QByteArray binary = LargeFile();
    // Index 10 counts from zero, so the message names byte 11.
    binary[10] = '\0';
    EXPECT_FALSE(Window.OpenGameFile(WriteFile(binary)));
    EXPECT_FALSE(user.Shown);
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_TRUE(user.Messages[0].endsWith(
        "the file is not a PGN text: it holds a control character at byte 11"))
        << user.Messages[0].toStdString();
}

} // namespace
