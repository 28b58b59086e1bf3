/*
 * Shows the games of one file in a table that can be sorted and searched, and lets the user choose
 * one that can be opened. The table shows a proxy over the model, so a row on screen differs from
 * a row in the file and is mapped back before the model or the check marks are asked. A timer
 * checks the games in short slices while the dialog stays usable. With an indexer to follow, rows
 * arrive by signal and the checking starts again only when the indexing ends.
 */
#include "uGameList.h"

#include "Fonts.h"
#include "GameIndexer.h"
#include "GameListModel.h"
#include "WindowPlacement.h"
#include "ui_uGameList.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSortFilterProxyModel>

namespace {

// A slice of checking short enough that typing and scrolling go on between slices.
constexpr qint64 CheckingSliceMs = 15;

} // namespace

TFGameList::TFGameList(const QString& fileName, std::vector<PgnGameListRow> rows,
                       TGameReader readGame, QWidget* parent)
    : QDialog(parent), Layout(std::make_unique<Ui::TFGameList>()), FileName(fileName),
      ReadGame(std::move(readGame)), Model(new TGameListModel(std::move(rows), this)),
      Shown(new QSortFilterProxyModel(this)) {
    Layout->setupUi(this);
    setFont(FormFont());
    ShowPrompt();
    Shown->setSourceModel(Model);
    // Column -1 makes the search look in every column.
    Shown->setFilterKeyColumn(-1);
    Shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    Layout->Games->setModel(Shown);
    Layout->Games->sortByColumn(TGameListModel::Number, Qt::AscendingOrder);
    Layout->Games->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Layout->Games->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Layout->Games->resizeColumnsToContents();
    Layout->Filter->installEventFilter(this);

    connect(Layout->Filter, &QLineEdit::textChanged, this, &TFGameList::FilterChanged);
    // Has to follow setModel, which gives the table a new selection model; a connection to the
    // earlier one would never fire.
    connect(Layout->Games->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFGameList::ShowChoice);
    // Open is judged again whenever the model reports changed data, as the game under the cursor
    // may no longer be one that can be opened.
    connect(Model, &QAbstractItemModel::dataChanged, this, &TFGameList::ShowChoice);
    connect(Layout->Games, &QAbstractItemView::doubleClicked, this, &TFGameList::ChooseCurrent);
    connect(Layout->Buttons, &QDialogButtonBox::accepted, this, &TFGameList::ChooseCurrent);
    connect(Layout->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&Checker, &QTimer::timeout, this, &TFGameList::CheckSomeGames);

    SelectFirstOpenable();
    ShowChoice();
    Layout->Filter->setFocus();
    // An interval of zero fires whenever the event loop has nothing else waiting, so the first
    // slice runs only after control returns to the loop.
    Checker.start(0);
    CentreOnScreen(this);
}

TFGameList::~TFGameList() = default;

// Stops the checking the constructor started; IndexEnded starts it again.
void TFGameList::Follow(TGameIndexer& indexer) {
    Indexer = &indexer;
    Checker.stop();
    Layout->Progress->setVisible(true);
    connect(&indexer, &TGameIndexer::RowsFound, this, &TFGameList::AddRows);
    connect(&indexer, &TGameIndexer::Ended, this, &TFGameList::IndexEnded);
    // An indexer that finished before the connections were made is dealt with here directly.
    if (indexer.Finished())
        IndexEnded();
    ShowPrompt();
}

bool TFGameList::Indexing() const {
    return Indexer && !Indexer->Finished();
}

void TFGameList::AddRows(const std::vector<PgnGameListRow>& rows, std::uintmax_t bytesRead,
                         std::uintmax_t fileSize) {
    Model->AddRows(rows);
    // The bar counts in thousandths: 512 of 2048 bytes gives 250. A file size of zero would divide
    // by zero, so the bar then stays as it is.
    if (fileSize > 0)
        Layout->Progress->setValue(int(bytesRead * 1000 / fileSize));
    ShowPrompt();
    // A choice that can be opened is left alone while rows arrive.
    if (CurrentGame() < 0)
        SelectFirstOpenable();
    ShowChoice();
}

void TFGameList::IndexEnded() {
    Layout->Progress->setVisible(false);
    ShowPrompt();
    Checker.start(0);
}

void TFGameList::ShowPrompt() {
    const int games = Model->rowCount();
    if (Indexing())
        Layout->Prompt->setText(QString("%1: %2 games so far, reading on. Choose one to open:")
                                    .arg(FileName)
                                    .arg(games));
    else if (Indexer && !Indexer->Succeeded())
        Layout->Prompt->setText(QString("%1: %2 games, then %3.")
                                    .arg(FileName)
                                    .arg(games)
                                    .arg(QString::fromStdString(Indexer->Problem())));
    else
        Layout->Prompt->setText(
            QString("%1 holds %2 games. Choose one to open:").arg(FileName).arg(games));
}
// The arrow and page keys move through the list while the search keeps the focus.
bool TFGameList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Layout->Filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // The table handles the key although it lacks the focus; returning true keeps the
            // search field from acting on it as well.
            QCoreApplication::sendEvent(Layout->Games, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFGameList::FilterChanged(const QString& text) {
    Shown->setFilterFixedString(text);
    // A narrower search can filter out the current row, and the choice then moves to the first
    // game still listed that can be opened.
    if (CurrentGame() < 0)
        SelectFirstOpenable();
    ShowChoice();
}

// Goes by the order on screen, so sorting and searching decide which game is first.
void TFGameList::SelectFirstOpenable() {
    for (int row = 0; row < Shown->rowCount(); ++row) {
        const QModelIndex index = Shown->index(row, 0);
        if (Model->CanOpen(Shown->mapToSource(index).row())) {
            Layout->Games->setCurrentIndex(index);
            return;
        }
    }
    // With nothing to open, no row is current, CurrentGame gives -1 and Open is disabled.
    Layout->Games->setCurrentIndex(QModelIndex());
}

// The game under the cursor when it can be opened, else -1.
int TFGameList::CurrentGame() const {
    const QModelIndex current = Layout->Games->currentIndex();
    if (!current.isValid())
        return -1;
    // The result is a row of the model, not of the screen: sorted another way, the top row may be
    // the model's row 7, and 7 is returned.
    const int row = Shown->mapToSource(current).row();
    return Model->CanOpen(row) ? row : -1;
}

void TFGameList::ShowChoice() {
    Layout->Buttons->button(QDialogButtonBox::Open)->setEnabled(CurrentGame() >= 0);
}

void TFGameList::ChooseCurrent() {
    // A double click on a game that cannot be opened gives -1 and leaves the dialog open.
    Chosen = CurrentGame();
    if (Chosen >= 0)
        accept();
}

// A game found broken here could still be chosen before; opening it then reports the problem.
void TFGameList::CheckSomeGames() {
    QElapsedTimer slice;
    slice.start();
    // Rows may have been added since the last slice. Their marks start as false and the earlier
    // ones are kept; this must come before the search below, which looks up marks by row.
    Checked.resize(std::size_t(Model->rowCount()));
    // The time is looked at only between games, so one long game can overrun the slice.
    while (slice.elapsed() < CheckingSliceMs) {
        const int row = NextGameToCheck();
        if (row < 0) {
            Checker.stop();
            return;
        }
        // Marked even when the game is already known to be unopenable and is not read, as the
        // search would otherwise return the same row forever.
        Checked[std::size_t(row)] = true;
        if (Model->CanOpen(row))
            if (const std::string problem = CheckedProblem(std::size_t(row)); !problem.empty())
                Model->SetProblem(row, problem);
    }
}

int TFGameList::NextGameToCheck() {
    if (const int onScreen = UncheckedOnScreen(); onScreen >= 0)
        return onScreen;
    // The position only moves forward, past games already checked while on screen, so all slices
    // together walk the marks once.
    while (NextToCheck < Checked.size() && Checked[NextToCheck])
        ++NextToCheck;
    return NextToCheck < Checked.size() ? int(NextToCheck) : -1;
}

int TFGameList::UncheckedOnScreen() const {
    const QTableView& view = *Layout->Games;
    const int top = view.rowAt(0);
    if (top < 0)
        return -1;
    const int bottom = view.rowAt(view.viewport()->height() - 1);
    // No row lies at the bottom edge when the list is shorter than the view: with 5 rows in room
    // for 20, bottom is -1 and the last row is 4.
    const int last = bottom < 0 ? Shown->rowCount() - 1 : bottom;
    for (int shownRow = top; shownRow <= last; ++shownRow) {
        const int row = Shown->mapToSource(Shown->index(shownRow, 0)).row();
        if (!Checked[std::size_t(row)])
            return row;
    }
    return -1;
}

// A game that cannot be read and one whose moves fail on replay are both reported as text.
std::string TFGameList::CheckedProblem(std::size_t number) const {
    std::string error;
    const std::optional<PgnGameText> game = ReadGame(number, error);
    return game ? ReplayProblem(*game) : error;
}
