#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <string>
#include <vector>

#include "data/data_source.h"

class Messages;

// One column of a data grid: the dataset field it shows and how.
struct GridColumn {
  std::string field;
  QString title;
  int width;
  bool hidden;
};

// The rows of a data source's dataset as a read-only table of the visible columns; cells are read
// only when painted. Hidden columns are no columns of the table: nothing shows or reports them.
class DataGridModel : public QAbstractTableModel, public DataListener {
  Q_OBJECT
 public:
  DataGridModel(DataSource& source, std::vector<GridColumn> columns, QObject* parent = nullptr);
  ~DataGridModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void DataChanged(DataEvent event) override;

  DataSource& Source() const { return source_; }
  const std::vector<GridColumn>& Columns() const { return columns_; }
  // The entry of Columns() that table column `section` shows.
  int ColumnOf(int section) const { return visible_.at(section); }
  int CurrentRow() const { return current_; }

 signals:
  // The dataset's current row moved, or the rows were reloaded (-1: no row).
  void currentRowChanged(int row);

 private:
  int DatasetRows() const;
  void Reload();
  void FollowCurrentRow(bool reloaded);

  DataSource& source_;
  std::vector<GridColumn> columns_;
  std::vector<int> visible_;    // the entries of columns_ shown, in order
  std::vector<int> positions_;  // field position of each column, -1 when the dataset lacks it
  int rows_ = 0;
  int current_ = -1;
};

// A read-only grid over a data source: column titles, a row indicator, resizable columns, grid
// lines and whole-row selection; the selected row and the dataset's current row follow each other.
// What the dataset throws while it follows the selection ends in the error box of `messages`.
class DataGrid : public QTableView {
  Q_OBJECT
 public:
  DataGrid(Messages& messages, DataSource& source, std::vector<GridColumn> columns,
           QWidget* parent = nullptr);

  DataSource& Source() const { return model_.Source(); }
  const std::vector<GridColumn>& Columns() const { return model_.Columns(); }
  // Text of column `column` in the current row; "" when the grid has no rows.
  std::string ColumnText(int column) const;

 private:
  void ApplyColumns();
  void KeepWidth(int section, int oldSize, int newSize);
  void FitHeaderHeight();
  void SelectRow(int row);
  void MoveDataset(const QModelIndex& current);

  DataGridModel model_;
  std::vector<int> widths_;  // as the user left them
  bool resetting_ = false;
};
