#include "ui/data_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

#include "ui/connect_guarded.h"

DataGridModel::DataGridModel(DataSource& source, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source), columns_(std::move(columns)) {
  positions_.assign(columns_.size(), -1);
  source_.Subscribe(this);
  Reload();
  FollowCurrentRow(true);
}

DataGridModel::~DataGridModel() { source_.Unsubscribe(this); }

int DataGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  const int position = positions_[index.column()];
  if (position < 0) return {};
  return QString::fromStdString(source_.DataSet().RowFieldText(index.row(), position));
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return columns_.at(section).title;
  // The row indicator marks the dataset's current row.
  return section == current_ ? QStringLiteral("▶") : QString();
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DataGridModel::DataChanged(DataEvent event) {
  const bool reload =
      event == DataEvent::Opened || event == DataEvent::Closed || DatasetRows() != rows_;
  if (reload) {
    beginResetModel();
    Reload();
    endResetModel();
  } else if (event == DataEvent::StateChanged && rows_ > 0) {
    // A post may have changed the stored row.
    emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
  }
  FollowCurrentRow(reload);
}

int DataGridModel::DatasetRows() const {
  const Dataset& dataset = source_.DataSet();
  return dataset.Active() ? dataset.RecordCount() : 0;
}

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
  current_ = current;
  for (int row : {previous, current})
    if (row >= 0 && row < rows_) emit headerDataChanged(Qt::Vertical, row, row);
  emit currentRowChanged(current_);
}

DataGrid::DataGrid(Messages& messages, DataSource& source, std::vector<GridColumn> columns,
                   QWidget* parent)
    : QTableView(parent), model_(source, std::move(columns)) {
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
  connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { resetting_ = true; });
  connect(&model_, &QAbstractItemModel::modelReset, this, &DataGrid::ApplyColumns);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DataGrid::KeepWidth);
  connect(&model_, &DataGridModel::currentRowChanged, this, &DataGrid::SelectRow);
  ConnectGuarded(selectionModel(), &QItemSelectionModel::currentRowChanged, this, messages,
                 &DataGrid::MoveDataset);
  SelectRow(model_.CurrentRow());
}

std::string DataGrid::ColumnText(int column) const {
  const Dataset& dataset = Source().DataSet();
  if (!dataset.Active() || !dataset.HasCurrentRow()) return {};
  return dataset.FieldTextByName(Columns().at(column).field);
}

// A reset forgets section sizes and hidden sections; they are put back as they were.
void DataGrid::ApplyColumns() {
  resetting_ = true;
  const std::vector<GridColumn>& columns = Columns();
  for (size_t i = 0; i < columns.size(); ++i) {
    const int section = static_cast<int>(i);
    setColumnHidden(section, columns[i].hidden);
    if (!columns[i].hidden) horizontalHeader()->resizeSection(section, widths_[i]);
  }
  resetting_ = false;
  FitHeaderHeight();
}

void DataGrid::FitHeaderHeight() {
  const QFontMetrics metrics(horizontalHeader()->font());
  constexpr int kPadding = 8;
  int lines = 1;
  for (size_t i = 0; i < widths_.size(); ++i) {
    if (Columns()[i].hidden) continue;
    const QRect needed = metrics.boundingRect(QRect(0, 0, widths_[i] - kPadding, 1000),
                                              Qt::TextWordWrap, Columns()[i].title);
    lines = std::max(lines, (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing());
  }
  horizontalHeader()->setFixedHeight(lines * metrics.lineSpacing() + kPadding);
}

void DataGrid::KeepWidth(int section, int, int newSize) {
  if (resetting_ || newSize <= 0 || Columns().at(section).hidden) return;
  widths_[section] = newSize;
  FitHeaderHeight();
}

void DataGrid::SelectRow(int row) {
  if (row < 0) {
    selectionModel()->clear();
    return;
  }
  // Hidden columns take no current index and no scrolling.
  int column = 0;
  while (column + 1 < model_.columnCount() && isColumnHidden(column)) ++column;
  const QModelIndex target = model_.index(row, column);
  if (selectionModel()->currentIndex().row() != row || !selectionModel()->isRowSelected(row)) {
    selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  scrollTo(target);
}

void DataGrid::MoveDataset(const QModelIndex& current) {
  Dataset& dataset = Source().DataSet();
  if (current.isValid() && dataset.Active() && current.row() != dataset.CurrentIndex())
    dataset.MoveTo(current.row());
}
