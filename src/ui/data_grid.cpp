/*
 * Shows a dataset as a read-only table and keeps its current row and the selected row in step.
 * Dataset events enter through DataGridModel::DataChanged, which resets or repaints the table and
 * then emits currentRowChanged, answered by DataGrid::SelectRow. In the other direction a new
 * selection reaches MoveDataset, which moves the dataset. Both directions compare rows before
 * acting, which keeps them from calling each other endlessly. Two numberings are in use: table
 * columns count the visible ones, while positions_ and widths_ follow Columns(), hidden entries
 * included, and ColumnOf translates between them.
 */
#include "ui/data_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

#include "ui/connect_guarded.h"

namespace {
// The row indicator. Qt measures the first and last hundred sections for the header's width;
// here they differ only by the marked row and by their place (first, middle, last), so one
// section of each kind gives the same width at a fraction of the work.
class RowIndicatorHeader : public QHeaderView {
 public:
  RowIndicatorHeader(const DataGridModel& model, QWidget* parent)
      : QHeaderView(Qt::Vertical, parent), model_(model) {}

  // Measures at most four sections. With 1000 sections and row 500 current, these are 0, 999 and
  // 1; row 500 lies outside both measured ends and is left out.
  QSize sizeHint() const override {
    constexpr int kMeasured = 100;  // as Qt does, at each end
    const int sections = count();
    const int current = model_.CurrentRow();
    const auto measured = [&](int section) {
      return section < kMeasured || section >= std::max(kMeasured, sections - kMeasured);
    };
    QSize hint(0, 0);
    int middle = -1;
    // Stops at section 1, or at 2 when row 1 is current; middle stays -1 when there is no such
    // section, and the next loop skips it.
    for (int section = 1; section < sections - 1 && middle < 0; ++section)
      if (section != current && measured(section)) middle = section;
    for (int section : {0, sections - 1, middle, current})
      if (section >= 0 && section < sections && measured(section))
        hint = hint.expandedTo(sectionSizeFromContents(section));
    return hint;
  }

 private:
  const DataGridModel& model_;
};
}  // namespace

DataGridModel::DataGridModel(DataSource& source, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source), columns_(std::move(columns)) {
  // Must be sized before Reload, which assigns its entries by index.
  positions_.assign(columns_.size(), -1);
  for (size_t i = 0; i < columns_.size(); ++i)
    if (!columns_[i].hidden) visible_.push_back(static_cast<int>(i));
  source_.Subscribe(this);
  Reload();
  FollowCurrentRow(true);
}

DataGridModel::~DataGridModel() { source_.Unsubscribe(this); }

int DataGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  // With columns A, hidden B and C, table column 1 is entry 2, so C's position is read. A field
  // the dataset lacks has position -1 and gives an empty cell.
  const int position = positions_[ColumnOf(index.column())];
  if (position < 0) return {};
  return QString::fromStdString(source_.DataSet().RowFieldText(index.row(), position));
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return columns_.at(ColumnOf(section)).title;
  // The row indicator marks the dataset's current row.
  return section == current_ ? QStringLiteral("▶") : QString();
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DataGridModel::DataChanged(DataEvent event) {
  // rows_ still holds the count of the last reload, so a row added or removed forces a reset
  // whatever the event is.
  const bool reload =
      event == DataEvent::Opened || event == DataEvent::Closed || DatasetRows() != rows_;
  if (reload) {
    // Qt requires the row count to change only between these two calls; otherwise views would keep
    // indexes to rows that are gone.
    beginResetModel();
    Reload();
    endResetModel();
  } else if (event == DataEvent::StateChanged && rows_ > 0) {
    // A post may have changed the stored row.
    emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
  }
  // Comes after endResetModel, so listeners find the new rows. A reload passes true because the
  // reset has dropped the view's selection, which must be set again even if the row number is the
  // same.
  FollowCurrentRow(reload);
}

int DataGridModel::DatasetRows() const {
  const Dataset& dataset = source_.DataSet();
  return dataset.Active() ? dataset.RecordCount() : 0;
}

// Field positions are looked up here once per reload, so painting a cell needs no search by name.
// A closed dataset gives no rows and position -1 throughout.
void DataGridModel::Reload() {
  const Dataset& dataset = source_.DataSet();
  rows_ = DatasetRows();
  for (size_t i = 0; i < columns_.size(); ++i)
    positions_[i] = dataset.Active() ? dataset.FieldIndex(columns_[i].field) : -1;
}

void DataGridModel::FollowCurrentRow(bool reloaded) {
  const Dataset& dataset = source_.DataSet();
  const int current = dataset.Active() ? dataset.CurrentIndex() : -1;
  if (current == current_ && !reloaded) return;
  const int previous = current_;
  // Set before the signals, since headerData compares against it: on a move from row 2 to row 5
  // both headers are redrawn, 2 without the mark and 5 with it.
  current_ = current;
  for (int row : {previous, current})
    if (row >= 0 && row < rows_) emit headerDataChanged(Qt::Vertical, row, row);
  emit currentRowChanged(current_);
}

DataGrid::DataGrid(Messages& messages, DataSource& source, std::vector<GridColumn> columns,
                   QWidget* parent)
    : QTableView(parent), model_(source, std::move(columns)) {
  auto* rows = new RowIndicatorHeader(model_, this);
  rows->setSectionsClickable(true);  // as the view's own header
  setVerticalHeader(rows);
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(true);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  // Titles wider than their column go onto a second line rather than being cut.
  horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  // Fixed row heights keep a reset over thousands of rows cheap.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("▶")) + 8);
  verticalHeader()->setHighlightSections(false);
  for (const GridColumn& column : Columns()) widths_.push_back(column.width);
  ApplyColumns();
  // resetting_ stays up from here until ApplyColumns ends, so widths the header takes on during a
  // reset are not stored as the user's.
  connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { resetting_ = true; });
  connect(&model_, &QAbstractItemModel::modelReset, this, &DataGrid::ApplyColumns);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DataGrid::KeepWidth);
  connect(&model_, &DataGridModel::currentRowChanged, this, &DataGrid::SelectRow);
  // Needs setModel to have run, as that creates the selection model connected here; another
  // setModel call would replace it and lose this connection.
  ConnectGuarded(selectionModel(), &QItemSelectionModel::currentRowChanged, this, messages,
                 &DataGrid::MoveDataset);
  // The model announced its first row while it was being constructed, before anything was
  // connected, so that row is selected by hand.
  SelectRow(model_.CurrentRow());
}

// The number counts entries of Columns(), so a hidden column can be read too; one out of range
// throws when there is a current row.
std::string DataGrid::ColumnText(int column) const {
  const Dataset& dataset = Source().DataSet();
  if (!dataset.Active() || !dataset.HasCurrentRow()) return {};
  return dataset.FieldTextByName(Columns().at(column).field);
}

// A reset forgets section sizes; they are put back as the user left them.
void DataGrid::ApplyColumns() {
  // resizeSection raises sectionResized; with the flag up KeepWidth ignores it, and the header
  // height is fitted once at the end instead of once per column.
  resetting_ = true;
  for (int section = 0; section < model_.columnCount(); ++section)
    horizontalHeader()->resizeSection(section, widths_[model_.ColumnOf(section)]);
  resetting_ = false;
  FitHeaderHeight();
}

void DataGrid::FitHeaderHeight() {
  const QFontMetrics metrics(horizontalHeader()->font());
  constexpr int kPadding = 8;
  int lines = 1;
  for (int section = 0; section < model_.columnCount(); ++section) {
    const int column = model_.ColumnOf(section);
    const QRect needed = metrics.boundingRect(QRect(0, 0, widths_[column] - kPadding, 1000),
                                              Qt::TextWordWrap, Columns()[column].title);
    // Rounds up to whole lines: with a line spacing of 16, a title 33 high gives (33 + 15) / 16 =
    // 3 lines, one 32 high gives 2.
    lines = std::max(lines, (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing());
  }
  horizontalHeader()->setFixedHeight(lines * metrics.lineSpacing() + kPadding);
}

void DataGrid::KeepWidth(int section, int, int newSize) {
  // A size of 0 is not kept, so a column squeezed to nothing returns at its last real width after
  // a reset.
  if (resetting_ || newSize <= 0) return;
  widths_[model_.ColumnOf(section)] = newSize;
  FitHeaderHeight();
}

void DataGrid::SelectRow(int row) {
  if (row < 0) {
    selectionModel()->clear();
    return;
  }
  const QModelIndex target = model_.index(row, 0);
  // When the row is already current and selected only the scrolling remains, which leaves the
  // current cell in its column rather than moving it to the first.
  if (selectionModel()->currentIndex().row() != row || !selectionModel()->isRowSelected(row)) {
    selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  scrollTo(target);
}

void DataGrid::MoveDataset(const QModelIndex& current) {
  Dataset& dataset = Source().DataSet();
  // Clearing the selection arrives here as an invalid index and must not move the dataset.
  if (current.isValid() && dataset.Active() && current.row() != dataset.CurrentIndex())
    dataset.MoveTo(current.row());
}
