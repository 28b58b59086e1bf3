#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class EditMenuTest : public MainWindowFixture {
protected:
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Item("Paste1").trigger();
    }
    std::string Fen() { return ToFen(Board().Game().FenFields()); }
    // A drag from a file manager over the window, and whether the window would take it.
    bool DragOnto(const QString& path, bool drop) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&Window, &enter);
        if (drop && enter.isAccepted()) {
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&Window, &dropped);
        }
        return enter.isAccepted();
    }
    QString WriteFile(const char* name, const QByteArray& contents) {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    QTemporaryDir Folder;
};

// A FEN opens as a game set up from it, a PGN text as its game played to its end; the user
// plays the side to move.
TEST_F(EditMenuTest, APastedFenOrPgnOpensAsAGame) {
    const struct {
        const char* Text;
        const char* Fen;
    } rows[] = {
        {"  8/8/8/4k3/8/8/4P3/4K3 w - - 3 41\n", "8/8/8/4k3/8/8/4P3/4K3 w - - 3 41"},
        {"[Event \"Pasted\"]\n\n1. e4 e5 2. Nf3 *\n",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
        {"1. d4 *", "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        Paste(row.Text);
        EXPECT_EQ(Fen(), row.Fen);
        EXPECT_EQ(Board().Arbiter().UserPlaysWhite(), Board().WhiteToMove());
    }
}

// Neither FEN nor PGN, a position the rules refuse, or a text too large is reported as a bad file
// is, and the game stays.
TEST_F(EditMenuTest, AClipboardTextThatIsNoGameChangesNothing) {
    ModalCloser closer;
    Paste("1. e4 *");
    const std::string before = Fen();
    const QString rows[] = {
        "hello world",
        "8/8/8/8/8/8/8/8 w - - 0 1",
        "1. e4 e5 2. Ke3 Ke6 3. Kf5 *",
        QString(9 * 1024 * 1024, 'a'),
        QString("1. e4\x01 *"),
    };
    for (const QString& text : rows) {
        SCOPED_TRACE(text.left(40).toStdString());
        closer.Seen.clear();
        Paste(text);
        EXPECT_EQ(closer.Seen, QStringList{"QMessageBox"});
        EXPECT_EQ(Fen(), before);
    }
}

TEST_F(EditMenuTest, CopyGivesThePositionOnShowAsFenAndTheGameAsPgn) {
    Paste("1. e4 e5 2. Nf3 *");
    Item("CopyFen1").trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Fen());
    Item("CopyPgn1").trigger();
    const QString pgn = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(pgn.contains("\n1. e4 e5 2. Nf3 *")) << pgn.toStdString();

    Paste("8/8/8/4k3/8/8/4P3/4K3 w - - 3 41");
    Paste(pgn);
    EXPECT_EQ(Fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
}

// Only a PGN file is taken; dropped, it opens as Open Game opens it.
TEST_F(EditMenuTest, APgnFileDroppedOnTheWindowOpens) {
    const QString game = WriteFile("game.pgn", "1. c4 *\n");
    const QString other = WriteFile("notes.txt", "1. c4 *\n");
    const std::string before = Fen();
    EXPECT_FALSE(DragOnto(other, true));
    EXPECT_EQ(Fen(), before);
    EXPECT_TRUE(DragOnto(game, true));
    EXPECT_EQ(Fen(), "rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq c3 0 1");
}

} // namespace
