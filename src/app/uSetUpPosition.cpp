/*
 * Keeps two views of one position in step: the board with its side, rights and number controls,
 * and a FEN line. The FEN text is what counts: a changed control rewrites it through
 * ControlsChanged, and a typed or preset text sets the controls through FenTyped and ShowPosition.
 * Both ways end in Judge, which reads the text, stores the game when it can be played and switches
 * OK on or off. The Showing flag stops the controls from answering while a FEN is being spread
 * over them.
 */
#include "uSetUpPosition.h"

#include "ChessBrd/model/Fen.h"
#include "SetUpBoard.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr char EmptyFen[] = "8/8/8/8/8/8/8/8 w - - 0 1";
// The index is the number of the castling right, here as in RightNames, RightBoxes, the letters
// "KQkq" and CastlingMove::Right. Reordering one of them alone would tie a box to the wrong right.
constexpr const char* RightCaptions[] = {"White O-O", "White O-O-O", "Black O-O", "Black O-O-O"};
constexpr const char* RightNames[] = {"WhiteKingSideBox", "WhiteQueenSideBox", "BlackKingSideBox",
                                      "BlackQueenSideBox"};

// The placement as a FEN's first field, from 64 letters or blanks.
std::string PlacementField(const std::string& placement) {
    // ToFen does the counting of blanks, and the cut at the first blank drops the side, rights and
    // counters it adds. 64 blanks give "8/8/8/8/8/8/8/8".
    FenPosition position;
    position.Placement = placement;
    const std::string fen = ToFen(position);
    return fen.substr(0, fen.find(' '));
}

} // namespace

// The controls must exist before they are connected, put in tab order or filled. ShowFen comes
// last, since it writes to them and lets Judge set OK for the first time.
TFSetUpPosition::TFSetUpPosition(const std::string& fen, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set Up Position"));
    CreateControls();
    ConnectControls();
    SetTabOrder();
    ShowFen(fen);
}

void TFSetUpPosition::SetSquareColours(QColor light, QColor dark) {
    Board->SetSquareColours(light, dark);
}

void TFSetUpPosition::CreateControls() {
    Board = new TSetUpBoard(this);
    Board->setObjectName("SetUpBoard");
    StartPositionButton = new QPushButton(tr("&Start Position"), this);
    StartPositionButton->setObjectName("StartPositionButton");
    EmptyBoardButton = new QPushButton(tr("&Empty Board"), this);
    EmptyBoardButton->setObjectName("EmptyBoardButton");
    FenEdit = new QLineEdit(this);
    FenEdit->setObjectName("FenEdit");
    ReasonLabel = new QLabel(this);
    ReasonLabel->setObjectName("ReasonLabel");
    ReasonLabel->setWordWrap(true);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* controls = new QVBoxLayout;
    controls->addWidget(StartPositionButton);
    controls->addWidget(EmptyBoardButton);
    controls->addWidget(CreateSideAndRights());
    controls->addWidget(CreateCounters());
    controls->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Board, 0, Qt::AlignTop);
    top->addLayout(controls);
    auto* fen = new QFormLayout;
    auto* fenLabel = new QLabel(tr("&FEN:"), this);
    fenLabel->setBuddy(FenEdit);
    fen->addRow(fenLabel, FenEdit);
    // Made with the dialog as its parent, this layout becomes the dialog's own, and addLayout
    // hands it the inner ones. The widgets are children of the dialog or of a group in it, so Qt
    // deletes them all with it.
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(fen);
    whole->addWidget(ReasonLabel);
    whole->addWidget(Buttons);
}

QWidget* TFSetUpPosition::CreateSideAndRights() {
    auto* group = new QGroupBox(tr("Side to move and castling"), this);
    WhiteToMoveButton = new QRadioButton(tr("&White to move"), group);
    WhiteToMoveButton->setObjectName("WhiteToMoveButton");
    BlackToMoveButton = new QRadioButton(tr("&Black to move"), group);
    BlackToMoveButton->setObjectName("BlackToMoveButton");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(WhiteToMoveButton);
    layout->addWidget(BlackToMoveButton);
    for (int right = 0; right < 4; ++right) {
        RightBoxes[right] = new QCheckBox(tr(RightCaptions[right]), group);
        RightBoxes[right]->setObjectName(RightNames[right]);
        layout->addWidget(RightBoxes[right]);
    }
    return group;
}

QWidget* TFSetUpPosition::CreateCounters() {
    auto* counters = new QWidget(this);
    EnPassantEdit = new QLineEdit(counters);
    EnPassantEdit->setObjectName("EnPassantEdit");
    EnPassantEdit->setMaxLength(2);
    MoveNumberBox = new QSpinBox(counters);
    MoveNumberBox->setObjectName("MoveNumberBox");
    // The top value still fits a 32-bit int. A number outside the range that comes in with a FEN
    // is pulled to the nearer end by setValue, while the FEN text itself stays as typed.
    MoveNumberBox->setRange(1, 999999999);
    auto* layout = new QFormLayout(counters);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* enPassantLabel = new QLabel(tr("En &passant:"), counters);
    enPassantLabel->setBuddy(EnPassantEdit);
    auto* moveNumberLabel = new QLabel(tr("&Move number:"), counters);
    moveNumberLabel->setBuddy(MoveNumberBox);
    layout->addRow(enPassantLabel, EnPassantEdit);
    layout->addRow(moveNumberLabel, MoveNumberBox);
    return counters;
}

void TFSetUpPosition::ConnectControls() {
    connect(Board, &TSetUpBoard::PlacementChanged, this, &TFSetUpPosition::ControlsChanged);
    connect(StartPositionButton, &QPushButton::clicked, this, [this] { ShowFen(StartFen); });
    connect(EmptyBoardButton, &QPushButton::clicked, this, [this] { ShowFen(EmptyFen); });
    // One radio button is enough: the two share a parent and so exclude each other, and choosing
    // Black switches White off. Connecting both would rebuild the FEN twice for one click.
    connect(WhiteToMoveButton, &QRadioButton::toggled, this, &TFSetUpPosition::ControlsChanged);
    for (QCheckBox* box : RightBoxes)
        connect(box, &QCheckBox::toggled, this, &TFSetUpPosition::ControlsChanged);
    // textEdited reports only the user's typing, not setText. With textChanged, the FEN written by
    // ControlsChanged would come back through FenTyped and reset the very controls being edited.
    connect(EnPassantEdit, &QLineEdit::textEdited, this, &TFSetUpPosition::ControlsChanged);
    connect(MoveNumberBox, &QSpinBox::valueChanged, this, &TFSetUpPosition::ControlsChanged);
    connect(FenEdit, &QLineEdit::textEdited, this, &TFSetUpPosition::FenTyped);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Tab runs as the eye reads: the board, the buttons and boxes beside it, the FEN, OK.
void TFSetUpPosition::SetTabOrder() {
    QList<QWidget*> order{Board, StartPositionButton, EmptyBoardButton, WhiteToMoveButton,
                          BlackToMoveButton};
    for (QCheckBox* box : RightBoxes)
        order.append(box);
    order.append({EnPassantEdit, MoveNumberBox, FenEdit, Buttons});
    // Each call places one widget right after another, so the pairs must be linked from first to
    // last to form a single chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFSetUpPosition::ShowFen(const std::string& fen) {
    // setText sends no textEdited, so FenTyped has to be called by hand.
    FenEdit->setText(QString::fromStdString(fen));
    FenTyped();
}

// A text that is no FEN leaves the other controls as they were.
void TFSetUpPosition::FenTyped() {
    if (const std::optional<FenPosition> position = ParseFen(FenEdit->text().toStdString()))
        ShowPosition(*position);
    // Runs for unreadable text too, so that OK does not stay enabled from an earlier position. The
    // text is not rewritten here, which leaves the cursor alone while the user types.
    Judge();
}

void TFSetUpPosition::ControlsChanged() {
    // ShowPosition sets the controls one at a time. Answering the first signal would build a FEN
    // from half the new position and half the old, and overwrite the text being shown.
    if (Showing)
        return;
    // Comes before the FEN is built, so that a right just lost is not written into it. Clearing a
    // ticked box sends toggled and enters this method again; that ends because a box already clear
    // sends nothing.
    AllowOnlyPossibleRights();
    FenEdit->setText(QString::fromStdString(ControlsFen()));
    Judge();
}

void TFSetUpPosition::ShowPosition(const FenPosition& position) {
    Showing = true;
    Board->SetPlacement(position.Placement);
    (position.WhiteToMove ? WhiteToMoveButton : BlackToMoveButton)->setChecked(true);
    for (int right = 0; right < 4; ++right)
        RightBoxes[right]->setChecked(position.Castling.Contains(CanStillCastle(right)));
    EnPassantEdit->setText(QString::fromStdString(SquareName(position.EnPassant)));
    MoveNumberBox->setValue(position.FullMoveNumber);
    // No control shows the half-move clock, so it is remembered for ControlsFen. After a FEN with
    // clock 12, a change of side still gives a FEN with 12.
    HalfMoveClock = position.HalfMoveClock;
    // Needs the new placement and the ticks in place, and must run before Showing is cleared, or
    // the boxes it unticks would rewrite the FEN.
    AllowOnlyPossibleRights();
    Showing = false;
}

// A right to castle needs its king and rook at home; without them the rules drop it.
void TFSetUpPosition::AllowOnlyPossibleRights() {
    const std::string& placement = Board->Placement();
    for (const CastlingMove& castling : CastlingMoves) {
        // Squares count from 1 and the characters of the placement from 0, so square 64 is
        // character 63. The placement must hold all 64 characters, as the index is not checked.
        const bool atHome = placement[std::size_t(castling.KingFrom - 1)] == castling.King &&
                            placement[std::size_t(castling.RookFrom - 1)] == castling.Rook;
        QCheckBox* box = RightBoxes[castling.Right];
        // A right is only made available again here, not ticked: putting the rook back home leaves
        // it to the user to tick the box.
        box->setEnabled(atHome);
        if (!atHome)
            box->setChecked(false);
    }
}

std::string TFSetUpPosition::ControlsFen() const {
    std::string rights;
    // Goes through the boxes in FEN order: with the first and the last ticked the field is "Kq",
    // with none it becomes "-" below.
    for (int right = 0; right < 4; ++right)
        if (RightBoxes[right]->isChecked())
            rights += "KQkq"[right];
    // Goes into the FEN as typed, for Judge to rule on. At most two characters, trimmed, cannot
    // hold an inner blank that would shift the fields after it.
    const std::string enPassant = EnPassantEdit->text().trimmed().toStdString();
    return PlacementField(Board->Placement()) + (WhiteToMoveButton->isChecked() ? " w " : " b ") +
           (rights.empty() ? "-" : rights) + ' ' + (enPassant.empty() ? "-" : enPassant) + ' ' +
           std::to_string(HalfMoveClock) + ' ' + std::to_string(MoveNumberBox->value());
}

// What is shown is judged by the rules of the game itself, and their reason is the dialog's.
void TFSetUpPosition::Judge() {
    // The game is tried on a local copy, so a refused text leaves SetUp at the last playable
    // position. OK is enabled only while SetUp matches the text, which is what makes Game() right
    // after accepting.
    std::string reason;
    TChessGame game;
    const bool playable = SetUpGameFromFen(game, FenEdit->text().toStdString(), reason);
    if (playable)
        SetUp = game;
    ReasonLabel->setText(playable ? QString()
                                  : tr("Cannot be played: %1").arg(QString::fromStdString(reason)));
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(playable);
}
