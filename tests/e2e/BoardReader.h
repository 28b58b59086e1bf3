#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <optional>
#include <string>

// Reads the position off a screenshot of the board: each 40-pixel square is compared with the
// twelve piece images of the built-in set, over the pixels that their masks mark as the piece.
// On a screen of device pixel ratio `scale` (a whole number) the board's pixels are scale x
// scale of the screen's and the piece set is the one drawn for that ratio.
class BoardReader {
public:
    explicit BoardReader(const QString& pieceSetPath, int scale = 1);

    bool IsUsable() const { return Usable; }
    // Where the board's border would begin if it were exactly Border pixels wide around A8.
    static std::optional<QPoint> FindBoard(const QImage& screen, int scale = 1);
    // The 64 piece letters, A8 to H1, a blank for an empty square, '?' for one not recognised.
    // The board must lie wholly on the screen.
    std::string ReadPosition(const QImage& screen, QPoint board) const;

    static constexpr int Border = 24;
    static constexpr int Cell = 40;

private:
    struct PieceImage {
        char Letter;
        QImage Picture;
        QImage Mask;
    };
    static std::optional<QPoint> FirstLightSquare(const QImage& screen, QPoint corner, int scale);
    char ReadSquare(const QImage& screen, QPoint topLeft) const;
    double Likeness(const QImage& screen, QPoint topLeft, const PieceImage* piece) const;

    std::array<PieceImage, 12> Pieces;
    bool Usable = false;
    int Scale;
};

// "e2" as its place in a Position string.
int SquareIndex(const char* name);
// The centre of a square on the screen.
QPoint SquareCentre(QPoint board, const char* name, int scale = 1);
