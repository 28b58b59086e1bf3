#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "ModalCloser.h"
#include "SetUpBoard.h"
#include "support/Pump.h"
#include "uSetUpPosition.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <set>

namespace {

constexpr char LoneKings[] = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";

int IndexOf(Square square) {
    return square - 1;
}

// The dialog as the user meets it, with handles on its controls by their names.
class SetUpPositionTest : public testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutes(); }

    template <typename Control>
    Control& Find(const char* name) {
        auto* control = Dialog.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    TSetUpBoard& SetUpBoard() { return Find<TSetUpBoard>("SetUpBoard"); }
    QLineEdit& FenEdit() { return Find<QLineEdit>("FenEdit"); }
    std::string Fen() { return FenEdit().text().toStdString(); }
    QString Reason() { return Find<QLabel>("ReasonLabel").text(); }
    bool OkEnabled() {
        return Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
    }
    void TypeFen(const std::string& fen) {
        FenEdit().selectAll();
        QTest::keyClicks(&FenEdit(), QString::fromStdString(fen));
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(&SetUpBoard(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&SetUpBoard(), to);
        QTest::mouseRelease(&SetUpBoard(), Qt::LeftButton, {}, to);
    }
    QPoint Centre(Square square) { return SetUpBoard().SquareRect(IndexOf(square)).center(); }

    TFSetUpPosition Dialog{StartFen};
};

// The model's own reason, as the dialog gives it.
QString ModelReason(const std::string& fen) {
    TChessGame game;
    std::string reason;
    if (SetUpGameFromFen(game, fen, reason))
        return "(the rules accept " + QString::fromStdString(fen) + ")";
    return "Cannot be played: " + QString::fromStdString(reason);
}

} // namespace

// Each refused position gives the rules' reason and cannot be accepted; a playable one typed
// after it can.
TEST_F(SetUpPositionTest, RefusesWhatTheRulesRefuseWithTheirReason) {
    const std::vector<std::pair<const char*, const char*>> refused{
        {"no black king", "8/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"two white kings", "4k3/8/8/8/8/8/8/3KK3 w - - 0 1"},
        {"side not to move in check", "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1"},
        {"pawn on the first rank", "4k3/8/8/8/8/8/8/P3K3 w - - 0 1"},
        {"pawn on the last rank", "p3k3/8/8/8/8/8/8/4K3 b - - 0 1"},
        {"nine pawns", "4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1"},
        {"e.p. square on the wrong rank", "4k3/8/8/8/4P3/8/8/4K3 b - e4 0 1"},
        {"e.p. square behind the mover", "4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1"},
        {"no square", "4k3/8/8/8/8/8/8/4K3 w - z9 0 1"},
        {"seven ranks", "4k3/8/8/8/8/8/4K3 w - - 0 1"},
        {"no side", "4k3/8/8/8/8/8/8/4K3 x - - 0 1"},
        {"bad castling", "4k3/8/8/8/8/8/8/4K3 w KX - 0 1"},
    };
    for (const auto& [what, fen] : refused) {
        SCOPED_TRACE(what);
        TypeFen(fen);
        EXPECT_EQ(Reason(), ModelReason(fen));
        EXPECT_FALSE(Reason().isEmpty());
        EXPECT_FALSE(OkEnabled());
        TypeFen(LoneKings);
        EXPECT_EQ(Reason(), "");
        EXPECT_TRUE(OkEnabled());
    }
}

// The rules drop a castling right whose king or rook is away: its box cannot be ticked, and
// the game accepted has no such right.
TEST_F(SetUpPositionTest, CastlingNeedsKingAndRookAtHome) {
    TypeFen("4k3/8/8/8/8/8/8/4K2R w KQ - 0 1");
    EXPECT_TRUE(Find<QCheckBox>("WhiteKingSideBox").isEnabled());
    EXPECT_TRUE(Find<QCheckBox>("WhiteKingSideBox").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("WhiteQueenSideBox").isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("WhiteQueenSideBox").isChecked());
    EXPECT_TRUE(OkEnabled());
    EXPECT_EQ(Dialog.Game().FenFields().Castling, CastleSet{WhiteKingSide});

    Drag(Centre(H1), Centre(H2));
    EXPECT_FALSE(Find<QCheckBox>("WhiteKingSideBox").isEnabled());
    EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/7R/4K3 w - - 0 1");
}

// Typing a FEN shows it on every control; changing a control rewrites the FEN.
TEST_F(SetUpPositionTest, FenAndControlsFollowEachOther) {
    const std::string fen = "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 31";
    TypeFen(fen);
    EXPECT_EQ(SetUpBoard().Placement(), ParseFen(fen)->Placement);
    EXPECT_TRUE(Find<QRadioButton>("WhiteToMoveButton").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("WhiteKingSideBox").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("WhiteQueenSideBox").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("BlackKingSideBox").isChecked());
    EXPECT_TRUE(Find<QCheckBox>("BlackQueenSideBox").isChecked());
    EXPECT_EQ(Find<QLineEdit>("EnPassantEdit").text(), "d6");
    EXPECT_EQ(Find<QSpinBox>("MoveNumberBox").value(), 31);
    EXPECT_EQ(Fen(), fen);

    // Half a FEN typed leaves the board as it was.
    TypeFen("8/8/8");
    EXPECT_EQ(SetUpBoard().Placement(), ParseFen(fen)->Placement);
    EXPECT_FALSE(OkEnabled());
    TypeFen(fen);

    Find<QRadioButton>("BlackToMoveButton").click();
    EXPECT_EQ(Fen(), "r3k2r/8/8/3pP3/8/8/8/R3K2R b Kq d6 7 31");
    EXPECT_EQ(Reason(), ModelReason(Fen())); // d6 with Black to move
    QTest::keyClicks(&Find<QLineEdit>("EnPassantEdit"), "\b\b-");
    Find<QCheckBox>("BlackKingSideBox").click();
    Find<QSpinBox>("MoveNumberBox").setValue(40);
    EXPECT_EQ(Fen(), "r3k2r/8/8/3pP3/8/8/8/R3K2R b Kkq - 7 40");
    EXPECT_TRUE(OkEnabled());
    EXPECT_EQ(Dialog.Game().FirstMove(), 40);
    EXPECT_FALSE(Dialog.Game().FirstWhite());
}

TEST_F(SetUpPositionTest, StartAndEmptyButtons) {
    TypeFen("4k3/8/8/8/8/8/8/4K3 b - - 3 12");
    Find<QPushButton>("EmptyBoardButton").click();
    EXPECT_EQ(Fen(), "8/8/8/8/8/8/8/8 w - - 0 1");
    EXPECT_EQ(SetUpBoard().Placement(), std::string(64, ' '));
    EXPECT_EQ(Reason(), "Cannot be played: White has no king");
    EXPECT_FALSE(OkEnabled());
    Find<QPushButton>("StartPositionButton").click();
    EXPECT_EQ(Fen(), StartFen);
    EXPECT_EQ(SetUpBoard().Placement(), StartPlacement);
    EXPECT_TRUE(Find<QCheckBox>("BlackQueenSideBox").isChecked());
    EXPECT_EQ(Find<QSpinBox>("MoveNumberBox").value(), 1);
    EXPECT_TRUE(OkEnabled());
}

// The squares in the main board's colours, the pieces of the position and the palette drawn
// over them.
TEST_F(SetUpPositionTest, DrawsSquaresAndPieces) {
    const QColor light(200, 210, 220), dark(90, 100, 110);
    Dialog.SetSquareColours(light, dark);
    const QImage picture = SetUpBoard().grab().toImage();
    const auto colours = [&](QRect area) {
        std::set<QRgb> seen;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                seen.insert(picture.pixel(x, y));
        return seen;
    };
    EXPECT_EQ(colours(SetUpBoard().SquareRect(IndexOf(E4))), std::set<QRgb>{light.rgb()});
    EXPECT_EQ(colours(SetUpBoard().SquareRect(IndexOf(D4))), std::set<QRgb>{dark.rgb()});
    for (const QRect piece : {SetUpBoard().SquareRect(IndexOf(E1)), SetUpBoard().PaletteRect('q'),
                              SetUpBoard().PaletteRect('P')})
        EXPECT_GT(colours(piece).size(), 3u);
}

// A piece dragged from the palette lands on its square; one dragged from a square moves, one
// dragged off the board is gone, and a right click clears a square.
TEST_F(SetUpPositionTest, MouseEditsTheBoard) {
    TypeFen(LoneKings);
    Drag(SetUpBoard().PaletteRect('Q').center(), Centre(D4));
    EXPECT_EQ(Fen(), "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1");
    Drag(SetUpBoard().PaletteRect('p').center(), Centre(A7));
    EXPECT_EQ(Fen(), "4k3/p7/8/8/3Q4/8/8/4K3 w - - 0 1");
    Drag(Centre(D4), Centre(D8));
    EXPECT_EQ(Fen(), "3Qk3/p7/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(Reason(), ModelReason(Fen())); // Black in check with White to move
    Drag(Centre(D8), QPoint(-20, SetUpBoard().height() / 2));
    EXPECT_EQ(Fen(), "4k3/p7/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_TRUE(OkEnabled());
    QTest::mouseClick(&SetUpBoard(), Qt::RightButton, {}, Centre(E1));
    EXPECT_EQ(Fen(), "4k3/p7/8/8/8/8/8/8 w - - 0 1");
    EXPECT_EQ(Reason(), "Cannot be played: White has no king");
    // A drag from an empty square or a right click on the palette changes nothing.
    Drag(Centre(E4), Centre(E5));
    QTest::mouseClick(&SetUpBoard(), Qt::RightButton, {}, SetUpBoard().PaletteRect('K').center());
    EXPECT_EQ(Fen(), "4k3/p7/8/8/8/8/8/8 w - - 0 1");
}

// The square cursor starts on a1 and follows the arrows; a piece letter puts that piece under
// it, Delete and Space clear it.
TEST_F(SetUpPositionTest, KeysEditTheBoard) {
    TypeFen(LoneKings);
    SetUpBoard().setFocus();
    QTest::keyClick(&SetUpBoard(), Qt::Key_Up);
    QTest::keyClick(&SetUpBoard(), Qt::Key_Right);
    QTest::keyClick(&SetUpBoard(), Qt::Key_Left);
    QTest::keyClick(&SetUpBoard(), Qt::Key_Left); // stays on the a-file
    QTest::keyClicks(&SetUpBoard(), "P");
    EXPECT_EQ(SetUpBoard().Cursor(), IndexOf(A2));
    EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/P7/4K3 w - - 0 1");
    for (int up = 0; up < 9; ++up)
        QTest::keyClick(&SetUpBoard(), Qt::Key_Up);
    QTest::keyClicks(&SetUpBoard(), "r");
    EXPECT_EQ(Fen(), "r3k3/8/8/8/8/8/P7/4K3 w - - 0 1");
    QTest::keyClick(&SetUpBoard(), Qt::Key_Delete);
    EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/P7/4K3 w - - 0 1");
    QTest::keyClick(&SetUpBoard(), Qt::Key_Down);
    QTest::keyClick(&SetUpBoard(), Qt::Key_Down);
    QTest::keyClicks(&SetUpBoard(), "x"); // no piece
    EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/P7/4K3 w - - 0 1");
    for (int down = 0; down < 4; ++down)
        QTest::keyClick(&SetUpBoard(), Qt::Key_Down);
    QTest::keyClick(&SetUpBoard(), Qt::Key_Space);
    EXPECT_EQ(Fen(), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
}

// Tab runs through every control as the eye reads them: the board, the controls beside it from
// the top, the FEN, OK and Cancel, and back to the board.
TEST_F(SetUpPositionTest, TabRunsThroughEveryControlInReadingOrder) {
    Dialog.show();
    QApplication::setActiveWindow(&Dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    SetUpBoard().setFocus();
    QStringList reached;
    for (int tab = 0; tab < 14; ++tab) {
        QWidget* focus = QApplication::focusWidget();
        reached << (focus->objectName().isEmpty() ? focus->property("text").toString()
                                                  : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(reached.join(", ").toStdString(),
              "SetUpBoard, StartPositionButton, EmptyBoardButton, WhiteToMoveButton, "
              "WhiteKingSideBox, WhiteQueenSideBox, BlackKingSideBox, BlackQueenSideBox, "
              "EnPassantEdit, MoveNumberBox, FenEdit, OK, Cancel, SetUpBoard");
}

namespace {

// Set Up Position from the window's Game menu, with the FEN typed and OK pressed.
class SetUpGameTest : public MainWindowFixture {
protected:
    void SetUpFromMenu(const std::string& fen) {
        QTimer::singleShot(0, [fen] {
            auto* dialog = qobject_cast<TFSetUpPosition*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("FenEdit");
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(fen));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        Item("SetUpPosition1").trigger();
    }
};

} // namespace

// The dialog opens on the position on show.
TEST_F(SetUpGameTest, DialogStartsFromThePositionShown) {
    Play({"e2e4"});
    std::string shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<TFSetUpPosition*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->findChild<QLineEdit*>("FenEdit")->text().toStdString();
        dialog->reject();
    });
    Item("SetUpPosition1").trigger();
    EXPECT_EQ(shown, FenOfGame(Board().Game()));
    EXPECT_EQ(shown, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

// Accepting starts a game from the position with the user on the side to move, whichever it
// is: the computer waits for the user's move, then answers it. The game numbers its moves from
// the position's move number and is saved with the position.
TEST_F(SetUpGameTest, AcceptingStartsAGameWithTheUserToMove) {
    Item("VeryEasy1").trigger();
    for (const bool whiteToMove : {false, true}) {
        SCOPED_TRACE(whiteToMove);
        const std::string fen = whiteToMove ? "4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 4 20"
                                            : "4k3/pppp4/8/8/8/8/PPPP4/4K3 b - - 4 20";
        SetUpFromMenu(fen);
        EXPECT_EQ(FenOfGame(Board().Game()), fen);
        EXPECT_EQ(Board().ComputerPlaysWhite(), !whiteToMove);
        EXPECT_EQ(Board().ComputerPlaysBlack(), whiteToMove);
        EXPECT_EQ(Board().WhiteOnTop(), !whiteToMove);
        EXPECT_EQ(Board().Game().FirstMove(), 20);
        PumpFor(300);
        EXPECT_EQ(FenOfGame(Board().Game()), fen);

        Play({whiteToMove ? "a2a3" : "a7a6"});
        ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove() == whiteToMove; }));

        QTemporaryDir folder;
        const QString path = folder.filePath("set-up.pgn");
        ASSERT_TRUE(Window.SaveGameFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        EXPECT_NE(text.find("[SetUp \"1\"]"), std::string::npos) << text;
        EXPECT_NE(text.find("[FEN \"" + fen + "\"]"), std::string::npos) << text;
        EXPECT_NE(text.find(whiteToMove ? "20. a3 " : "20... a6 21. "), std::string::npos) << text;
    }
}

// The set-up game is a new one: Save Game asks for its name rather than writing over the file
// of the game before it.
TEST_F(SetUpGameTest, ASetUpGameHasNoFileYet) {
    QTemporaryDir folder;
    const QString path = folder.filePath("before.pgn");
    ASSERT_TRUE(Window.SaveGameFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    SetUpFromMenu(LoneKings);
    ModalCloser closer;
    Item("SaveGame1").trigger();
    EXPECT_EQ(closer.Seen, QStringList{"QFileDialog"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
