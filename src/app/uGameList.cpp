#include "uGameList.h"

#include "Fonts.h"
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
    : QDialog(parent), Layout(std::make_unique<Ui::TFGameList>()), ReadGame(std::move(readGame)),
      Model(new TGameListModel(std::move(rows), this)), Shown(new QSortFilterProxyModel(this)) {
    Layout->setupUi(this);
    setFont(FormFont());
    Layout->Prompt->setText(
        QString("%1 holds %2 games. Choose one to open:").arg(fileName).arg(Model->rowCount()));
    Shown->setSourceModel(Model);
    Shown->setFilterKeyColumn(-1);
    Shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    Layout->Games->setModel(Shown);
    Layout->Games->sortByColumn(TGameListModel::Number, Qt::AscendingOrder);
    Layout->Games->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Layout->Games->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Layout->Games->resizeColumnsToContents();
    Layout->Filter->installEventFilter(this);

    connect(Layout->Filter, &QLineEdit::textChanged, this, &TFGameList::FilterChanged);
    connect(Layout->Games->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFGameList::ShowChoice);
    connect(Model, &QAbstractItemModel::dataChanged, this, &TFGameList::ShowChoice);
    connect(Layout->Games, &QAbstractItemView::doubleClicked, this, &TFGameList::ChooseCurrent);
    connect(Layout->Buttons, &QDialogButtonBox::accepted, this, &TFGameList::ChooseCurrent);
    connect(Layout->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&Checker, &QTimer::timeout, this, &TFGameList::CheckSomeGames);

    SelectFirstOpenable();
    ShowChoice();
    Layout->Filter->setFocus();
    Checker.start(0);
    CentreOnScreen(this);
}

TFGameList::~TFGameList() = default;

// The arrow and page keys move through the list while the search keeps the focus.
bool TFGameList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Layout->Filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(Layout->Games, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFGameList::FilterChanged(const QString& text) {
    Shown->setFilterFixedString(text);
    if (CurrentGame() < 0)
        SelectFirstOpenable();
    ShowChoice();
}

void TFGameList::SelectFirstOpenable() {
    for (int row = 0; row < Shown->rowCount(); ++row) {
        const QModelIndex index = Shown->index(row, 0);
        if (Model->CanOpen(Shown->mapToSource(index).row())) {
            Layout->Games->setCurrentIndex(index);
            return;
        }
    }
    Layout->Games->setCurrentIndex(QModelIndex());
}

// The game under the cursor when it can be opened, else -1.
int TFGameList::CurrentGame() const {
    const QModelIndex current = Layout->Games->currentIndex();
    if (!current.isValid())
        return -1;
    const int row = Shown->mapToSource(current).row();
    return Model->CanOpen(row) ? row : -1;
}

void TFGameList::ShowChoice() {
    Layout->Buttons->button(QDialogButtonBox::Open)->setEnabled(CurrentGame() >= 0);
}

void TFGameList::ChooseCurrent() {
    Chosen = CurrentGame();
    if (Chosen >= 0)
        accept();
}

// A game found broken here could still be chosen before; opening it then reports the problem.
void TFGameList::CheckSomeGames() {
    QElapsedTimer slice;
    slice.start();
    const std::size_t count = std::size_t(Model->rowCount());
    while (NextToCheck < count && slice.elapsed() < CheckingSliceMs) {
        const int row = int(NextToCheck);
        if (Model->CanOpen(row))
            if (const std::string problem = CheckedProblem(NextToCheck); !problem.empty())
                Model->SetProblem(row, problem);
        ++NextToCheck;
    }
    if (NextToCheck >= count)
        Checker.stop();
}

std::string TFGameList::CheckedProblem(std::size_t number) const {
    std::string error;
    const std::optional<PgnGameText> game = ReadGame(number, error);
    return game ? ReplayProblem(*game) : error;
}
