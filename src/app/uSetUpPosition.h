#pragma once

// Set Up Position: a position put together by hand on a board of its own, with the side to
// move, the castling rights, the en passant square and the move number, and its FEN, which
// follows every change and can be typed. A position the rules refuse cannot be accepted; the
// dialog says why.

#include "ChessBrd/model/ChessGame.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TSetUpBoard;

class TFSetUpPosition : public QDialog {
    Q_OBJECT

public:
    // Starts from the position of the FEN.
    explicit TFSetUpPosition(const std::string& fen, QWidget* parent = nullptr);

    void SetSquareColours(QColor light, QColor dark);
    // The game that starts from the position accepted.
    const TChessGame& Game() const { return SetUp; }

private:
    void CreateControls();
    QWidget* CreateSideAndRights();
    QWidget* CreateCounters();
    void ConnectControls();
    void SetTabOrder();

    void ShowFen(const std::string& fen);
    void FenTyped();
    void ControlsChanged();
    void ShowPosition(const FenPosition& position);
    void AllowOnlyPossibleRights();
    std::string ControlsFen() const;
    void Judge();

    TSetUpBoard* Board;
    QPushButton* StartPositionButton;
    QPushButton* EmptyBoardButton;
    QRadioButton* WhiteToMoveButton;
    QRadioButton* BlackToMoveButton;
    QCheckBox* RightBoxes[4];
    QLineEdit* EnPassantEdit;
    QSpinBox* MoveNumberBox;
    QLineEdit* FenEdit;
    QLabel* ReasonLabel;
    QDialogButtonBox* Buttons;
    int HalfMoveClock = 0;
    // While the controls show a position, their changes are not the user's.
    bool Showing = false;
    TChessGame SetUp;
};
