#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "GameKeeper.h"
#include "ModalCloser.h"
#include "support/ProcessTable.h"
#include "support/Pump.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cctype>

namespace {

// Windows that resume with another engine as the opponent, from settings in a folder of the
// test's own. The engines are scripts beside this test (tests/app/engines): fakes that fail in
// one way each and record what they are told, and the tool's own UCI engine as a correct one.
class OpponentTest : public MainWindowFixture {
protected:
    void SetUp() override {
        qputenv("KORTALO_TOOL", KORTALO_TOOL);
        qputenv("FAKE_UCI_LOG", Folder.filePath("uci.log").toLocal8Bit());
        qputenv("FAKE_ENGINE_PIDS", Folder.filePath("pids").toLocal8Bit());
    }
    void TearDown() override {
        qunsetenv("FAKE_UCI_LOG");
        qunsetenv("FAKE_ENGINE_PIDS");
    }

    static QString Engine(const char* script) { return QString(FAKE_ENGINES "/") + script; }
    QString SettingsPath() const { return Folder.filePath("kortalo.conf"); }
    void Resume(TFMain& window) {
        window.Resume(std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat),
                      std::make_unique<TGameKeeper>(Folder.filePath("kept.pgn")));
    }
    // Resumes at Medium with the engine chosen, as a run that chose it earlier left them.
    void ResumeWith(const QString& program) {
        {
            QSettings store(SettingsPath(), QSettings::IniFormat);
            store.setValue("Opponent/AddedEngines", QStringList{program});
            store.setValue("Opponent/Program", program);
            store.setValue("Game/SearchDepth", 3);
        }
        Resume(Window);
    }
    QStringList Told() const {
        QFile log(Folder.filePath("uci.log"));
        return log.open(QIODevice::ReadOnly) ? QString(log.readAll()).split('\n') : QStringList();
    }
    bool WasTold(const QString& line) const { return Told().contains(line); }
    bool WasToldStart(const QString& start) const {
        const QStringList told = Told();
        return std::ranges::any_of(told,
                                   [&](const QString& line) { return line.startsWith(start); });
    }
    bool MenuOffers(const char* name) {
        emit Find<QMenu>("Game1").aboutToShow();
        return Item(name).isEnabled();
    }
    // The user's move is made and the computer has answered it.
    void PlayAndAwaitAnswer(Square from, Square to) {
        ASSERT_TRUE(Board().MoveFromDrop(from, to));
        ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove() && !Board().Thinking(); }));
    }

    std::vector<pid_t> EnginePids() const {
        return PidsInFile(Folder.filePath("pids").toStdString());
    }
    // No process the engine started is left, once they have had a moment to die.
    static bool NoneLeft(const std::vector<pid_t>& pids) {
        return PumpUntil(
            [&] {
                return std::ranges::none_of(pids, [](pid_t pid) { return StateOf(pid).Alive; });
            },
            2000);
    }
    // The Add Engine and Remove Engine dialogs are answered with the text given.
    void AnswerInputWith(const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setTextValue(text);
            dialog->accept();
        });
    }
    QStringList Offered() {
        QStringList offered;
        for (const QAction* item : Find<QMenu>("Opponent1").actions())
            offered << item->text();
        return offered;
    }

    QTemporaryDir Folder;
    ModalCloser Closer;
};

// White's pieces stand as after 1.e4, whatever Black has played.
bool WhiteStandsAsAfterE4(const TChessBrd& board) {
    const auto expected = ParseFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    const std::string shown = board.Position();
    for (std::size_t square = 0; square < shown.size(); ++square)
        if (std::isupper(shown[square]) != std::isupper(expected->Placement[square]) ||
            (std::isupper(shown[square]) && shown[square] != expected->Placement[square]))
            return false;
    return true;
}

// An engine that fails, however it fails, is told of in the status panel; the game stays as it
// was, and the built-in engine takes the seat and answers the user's move.
class EngineFailureTest : public OpponentTest, public testing::WithParamInterface<const char*> {};

TEST_P(EngineFailureTest, TheUserIsToldAndTheBuiltInEnginePlaysOnInTheSameGame) {
    ResumeWith(Engine(GetParam()));
    PlayAndAwaitAnswer(E2, E4);
    EXPECT_EQ(Panel("MsgBox").text(),
              QString("Engine failed: %1 \u2014 Kortalo plays").arg(GetParam()));
    EXPECT_TRUE(Board().BuiltInEngine());
    EXPECT_TRUE(Item("Kortalo1").isChecked());
    EXPECT_EQ(Item("Medium1").text(), "Medium");
    EXPECT_EQ(Board().Game().CurrentMove(), 2);
    EXPECT_TRUE(WhiteStandsAsAfterE4(Board())) << Board().Position();

    PlayAndAwaitAnswer(D2, D4);
    EXPECT_EQ(Board().Game().CurrentMove(), 3);
    EXPECT_EQ(Panel("MsgBox").text(), "");
}

INSTANTIATE_TEST_SUITE_P(EachFailure, EngineFailureTest,
                         testing::Values("no_handshake.py", "crash.py", "hang.py", "illegal.py",
                                         "garbage.py", "no_move.py"),
                         [](const auto& info) {
                             return QFileInfo(info.param).baseName().remove('_').toStdString();
                         });

// The engine is told the position and a time per move, answers, and stops at once for Move
// Now; Move Backward takes its answer back with the user's move.
TEST_F(OpponentTest, AnotherEngineAnswersAsTheBuiltInOneDoes) {
    ResumeWith(Engine("kortalo_uci.sh"));
    EXPECT_FALSE(Board().BuiltInEngine());
    PlayAndAwaitAnswer(E2, E4);
    EXPECT_EQ(Panel("MsgBox").text(), "");
    EXPECT_FALSE(Board().BuiltInEngine());
    EXPECT_TRUE(WasTold("ucinewgame"));
    EXPECT_TRUE(WasToldStart("position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq"));
    EXPECT_TRUE(WasTold("go movetime 1000"));

    ASSERT_TRUE(Board().MoveFromDrop(D2, D4));
    ASSERT_TRUE(PumpUntil([&] { return MenuOffers("MoveNow1"); }));
    Item("MoveNow1").trigger();
    ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove() && !Board().Thinking(); }));
    EXPECT_TRUE(WasTold("stop"));
    EXPECT_EQ(Board().Game().CurrentMove(), 3);

    ASSERT_TRUE(MenuOffers("MoveBack1"));
    Item("MoveBack1").trigger();
    EXPECT_EQ(Board().Game().CurrentMove(), 2);
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_FALSE(Board().Thinking());
}

// The search that a new game halts still answers, for the position it was given; that answer
// counts for nothing, and the engine plays on as White in the new game.
TEST_F(OpponentTest, AHaltedSearchsLateAnswerIsIgnored) {
    ResumeWith(Engine("kortalo_uci.sh"));
    PlayAndAwaitAnswer(E2, E4);
    ASSERT_TRUE(Board().MoveFromDrop(D2, D4));
    ASSERT_TRUE(Board().Thinking());
    Item("NewGameAsBlack1").trigger();
    ASSERT_TRUE(PumpUntil([&] { return !Board().WhiteToMove() && !Board().Thinking(); }));
    EXPECT_EQ(Panel("MsgBox").text(), "");
    EXPECT_FALSE(Board().BuiltInEngine());
    EXPECT_EQ(Told().filter("go movetime").size(), 3) << Told().join("|").toStdString();
}

// The five levels set the engine's UCI_Elo, shown in the menu once the engine has offered it;
// the Beginner is the built-in engine's, and a new game stops the engine's search.
TEST_F(OpponentTest, TheLevelsSetTheEnginesStrength) {
    ResumeWith(Engine("hang.py"));
    ASSERT_TRUE(PumpUntil([&] { return WasTold("isready"); }));
    const std::vector<std::pair<const char*, const char*>> levels{
        {"VeryEasy1", "&Very Easy (Elo 1320)"},
        {"Easy1", "Easy (Elo 1690)"},
        {"Medium1", "Medium (Elo 2060)"},
        {"Difficult1", "Difficult (Elo 2430)"},
        {"VeryDifficult1", "Very Difficult (Elo 2800)"}};
    for (const auto& [item, caption] : levels)
        EXPECT_EQ(Item(item).text(), caption);
    EXPECT_EQ(Item("Beginner1").text(), "&Beginner");
    EXPECT_TRUE(WasTold("setoption name UCI_LimitStrength value true"));
    EXPECT_TRUE(WasTold("setoption name UCI_Elo value 2060"));

    Item("VeryDifficult1").trigger();
    ASSERT_TRUE(Board().MoveFromDrop(E2, E4));
    ASSERT_TRUE(PumpUntil([&] { return WasTold("go movetime 1000"); }));
    EXPECT_TRUE(WasTold("setoption name UCI_Elo value 2800"));
    Item("NewGame1").trigger();
    ASSERT_TRUE(PumpUntil([&] { return WasTold("stop"); }));
    EXPECT_FALSE(Board().Thinking());

    Item("Beginner1").trigger();
    EXPECT_TRUE(Board().BuiltInEngine());
    EXPECT_FALSE(Item("Kortalo1").isChecked());
    Item("Medium1").trigger();
    EXPECT_FALSE(Board().BuiltInEngine());
}

// A stockfish found on the search path, however often the path names its folder, is offered
// once; an engine added is remembered in the settings and offered and chosen in the next run;
// a program that speaks no UCI is refused.
TEST_F(OpponentTest, TheMenuOffersTheEnginesFoundAndThoseAdded) {
    const QString bin = Folder.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QFile::copy(Engine("kortalo_uci.sh"), bin + "/stockfish"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", (bin + ":" + bin).toLocal8Bit());
    TFMain window;
    qputenv("PATH", path);
    QStringList offered;
    for (const QAction* item : window.findChild<QMenu*>("Opponent1")->actions())
        offered << item->statusTip();
    EXPECT_EQ(offered.count(bin + "/stockfish"), 1) << offered.join(' ').toStdString();

    Resume(Window);
    ASSERT_FALSE(Window.AddEngine(Engine("no_handshake.py")));
    EXPECT_EQ(Closer.Seen, QStringList{"QMessageBox"});
    ASSERT_TRUE(Window.AddEngine(Engine("kortalo_uci.sh")));
    EXPECT_FALSE(Board().BuiltInEngine());
    EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("Opponent/AddedEngines"),
              QStringList{Engine("kortalo_uci.sh")});

    TFMain again;
    Resume(again);
    const QList<QAction*> items = again.findChild<QMenu*>("Opponent1")->actions();
    const auto added = std::ranges::find(items, Engine("kortalo_uci.sh"), &QAction::statusTip);
    ASSERT_NE(added, items.end());
    EXPECT_EQ((*added)->text(), "kortalo_uci.sh");
    EXPECT_TRUE((*added)->isChecked());
    EXPECT_FALSE(again.findChild<TChessBrd*>("ChessBrd1")->BuiltInEngine());
}

// Each level reads what it sets in the engine once the engine has said what it offers: the
// tool's own engine offers neither UCI_Elo nor a Skill Level, and plays at full strength.
TEST_F(OpponentTest, TheLevelsOfAnEngineThatCannotBeWeakenedSayFullStrength) {
    ResumeWith(Engine("kortalo_uci.sh"));
    EXPECT_EQ(Item("Medium1").text(), "Medium");
    ASSERT_TRUE(PumpUntil([&] { return WasTold("isready"); }));
    EXPECT_EQ(Item("VeryEasy1").text(), "&Very Easy (full strength)");
    EXPECT_EQ(Item("VeryDifficult1").text(), "Very Difficult (full strength)");
    EXPECT_FALSE(WasToldStart("setoption"));
}

// Switching away from an engine that started another process, as Debian's gnuchessu does,
// ends both, and its child too.
TEST_F(OpponentTest, SwitchingAwayEndsEveryProcessOfTheEngine) {
    ResumeWith(Engine("leaves_child.sh"));
    ASSERT_TRUE(PumpUntil([&] { return WasTold("isready"); }));
    const std::vector<pid_t> pids = EnginePids();
    ASSERT_EQ(pids.size(), 2u);
    ASSERT_TRUE(StateOf(pids[1]).Alive);
    Item("Kortalo1").trigger();
    EXPECT_TRUE(Board().BuiltInEngine());
    EXPECT_TRUE(NoneLeft(pids));
}

// A program that does not answer "uci" in its time is refused, and ended with all it started;
// the window's own program is refused at once, by the settings or by Add Engine.
TEST_F(OpponentTest, AProgramThatIsNoEngineIsRefusedAndEnded) {
    Resume(Window);
    EXPECT_FALSE(Window.AddEngine(Engine("silent_with_child.sh")));
    EXPECT_TRUE(NoneLeft(EnginePids()));
    EXPECT_FALSE(Window.AddEngine(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(Closer.Seen, (QStringList{"QMessageBox", "QMessageBox"}));
    EXPECT_TRUE(Board().BuiltInEngine());

    TFMain again;
    {
        QSettings store(SettingsPath(), QSettings::IniFormat);
        store.setValue("Opponent/Program", QCoreApplication::applicationFilePath());
        store.setValue("Game/SearchDepth", 3);
    }
    Resume(again);
    auto& board = *again.findChild<TChessBrd*>("ChessBrd1");
    ASSERT_TRUE(PumpUntil([&] { return board.BuiltInEngine(); }, 2000));
    EXPECT_EQ(again.findChild<QLabel*>("MsgBox")->toolTip(),
              QString("%1: it is Kortalo itself")
                  .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

// An engine is added with its arguments, kept with them, and plays; removed, it leaves the
// menu and the settings, and Kortalo takes the seat.
TEST_F(OpponentTest, AnEngineIsAddedWithArgumentsAndRemoved) {
    Resume(Window);
    EXPECT_FALSE(Window.AddEngine(Engine("needs_uci_flag.sh")));
    const QString entry = Engine("needs_uci_flag.sh") + " --uci";
    ASSERT_TRUE(Window.AddEngine(entry));
    EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("Opponent/AddedEngines"),
              QStringList{entry});
    EXPECT_TRUE(Offered().contains("needs_uci_flag.sh --uci")) << Offered().join('|').toStdString();
    PlayAndAwaitAnswer(E2, E4);
    EXPECT_FALSE(Board().BuiltInEngine());
    EXPECT_EQ(Panel("MsgBox").text(), "");

    AnswerInputWith(entry);
    Item("RemoveEngine1").trigger();
    EXPECT_TRUE(Board().BuiltInEngine());
    EXPECT_TRUE(Item("Kortalo1").isChecked());
    EXPECT_FALSE(Offered().contains("needs_uci_flag.sh --uci"));
    EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).value("Opponent/AddedEngines"),
              QStringList{});
}

// A saved game names the engine that played by its own name, with the level; when the seat
// changed hands, each that played, in turn.
TEST_F(OpponentTest, ASavedGameNamesTheEnginesThatPlayed) {
    ResumeWith(Engine("renamed_uci.sh"));
    const auto savedBlack = [&] {
        const QString path = Folder.filePath("saved.pgn");
        EXPECT_TRUE(Window.SaveGameFile(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString(file.readAll()).section("[Black \"", 1).section('"', 0, 0);
    };
    PlayAndAwaitAnswer(E2, E4);
    EXPECT_EQ(savedBlack(), "Toolbox 1.0 (Medium)");
    Item("Kortalo1").trigger();
    PlayAndAwaitAnswer(D2, D4);
    EXPECT_EQ(savedBlack(), "Toolbox 1.0 (Medium), then Kortalo (Medium)");
    Item("NewGame1").trigger();
    EXPECT_EQ(savedBlack(), "Kortalo (Medium)");
}

// Debian's Stockfish, where it is installed, answers a move of the game.
TEST_F(OpponentTest, StockfishAnswersTheUsersMove) {
    const QString stockfish = "/usr/games/stockfish";
    if (!QFileInfo(stockfish).isExecutable())
        GTEST_SKIP() << "Stockfish is not installed";
    ResumeWith(stockfish);
    PlayAndAwaitAnswer(E2, E4);
    EXPECT_EQ(Panel("MsgBox").text(), "");
    EXPECT_FALSE(Board().BuiltInEngine());
    EXPECT_EQ(Board().Game().CurrentMove(), 2);
    EXPECT_TRUE(WhiteStandsAsAfterE4(Board()));
    EXPECT_EQ(Item("VeryEasy1").text(), "&Very Easy (Elo 1350)");
}

} // namespace
