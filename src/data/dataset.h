#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Connection;
class DataListener;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// What a data source tells its bound controls. Opened also follows any change of the visible
// rows without a re-open (filter switched, row posted or deleted): bound grids reload on it.
enum class DataEvent { Opened, Closed, Moved, StateChanged, BufferChanged };

// A static-cursor dataset: opening fetches every row; fields are read by position as text.
// Semantics follow the operations the forms rely on; everything else is left out.
class Dataset {
 public:
  Dataset(Connection& connection, std::string name);
  virtual ~Dataset();
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;

  const std::string& Name() const { return name_; }

  void Open();    // fetches all rows; the first row becomes current (none when empty)
  void Close();   // discards the rows and any unposted insert or edit
  void Reopen();  // Close, then Open
  bool Active() const;

  // Moves drop a pending insert or edit.
  void First();
  void Next();              // past the last row stays on the last row
  int RecordCount() const;  // rows visible (through the filter when it is on); 0 when closed
  bool HasCurrentRow() const;
  int CurrentIndex() const;  // 0-based among the visible rows, -1 when none
  void MoveTo(int index);    // grids follow the user's selection with this

  // Field names in column order (for a query its SELECT list: "Progr_Podg.Kod_Progr" ->
  // "Kod_Progr").
  const std::vector<std::string>& FieldNames() const;
  int FieldIndex(const std::string& name) const;  // -1 when unknown

  // Field `position` of the current row as text; NULL and fields of an empty dataset read as "".
  // While editing, reads the edit buffer. Reading a closed dataset throws DbError.
  std::string FieldText(int position) const;
  std::string FieldTextByName(const std::string& name) const;
  // Text of field `position` of visible row `row` (for grids), ignoring the edit buffer.
  std::string RowFieldText(int row, int position) const;

  void Insert();
  void Edit();  // throws DbError when there is no current row; adds nothing
  void SetFieldText(const std::string& name, const std::string& value);
  void SetFieldInt(const std::string& name, long long value);
  // One committed transaction (or part of an open TransactionScope); on failure leaves the edit
  // state, nothing written. Outside Insert/Edit it writes nothing. A query refuses it.
  void Post();
  void Cancel();  // drops the pending insert or edit
  void Delete();  // removes the current row at once; throws DbError when there is none
  DatasetState State() const { return state_; }

  // Filter text "Column=value" (value unquoted); Filtered(true) shows the matching rows only.
  void SetFilter(const std::string& text);
  const std::string& Filter() const { return filter_; }
  void SetFiltered(bool on);
  bool Filtered() const { return filtered_; }

  void Subscribe(DataListener* listener);
  void Unsubscribe(DataListener* listener);

 protected:
  virtual std::string SelectSql() const = 0;
  virtual std::string TableName() const = 0;  // "" for a query: posts are refused
  Connection& connection_;

 private:
  struct Impl;
  void Notify(DataEvent event);
  void RequireActive() const;
  int WritablePosition(const std::string& name) const;  // throws unless editing
  void SetCurrent(int index);
  void DropEdit();
  void ApplyFilter();
  void WriteEdit();

  std::string name_;
  DatasetState state_ = DatasetState::Inactive;
  std::string filter_;
  bool filtered_ = false;
  std::vector<DataListener*> listeners_;
  std::unique_ptr<Impl> impl_;
};

class TableDataset : public Dataset {
 public:
  TableDataset(Connection& connection, std::string name, std::string table);
  std::string TableName() const override { return table_; }

 protected:
  std::string SelectSql() const override;

 private:
  std::string table_;
};

// A named query kept line by line in the Access dialect, as declared; it runs the SQLite
// translation of the joined lines, made when the lines change rather than at every open.
class Query : public Dataset {
 public:
  Query(Connection& connection, std::string name, std::vector<std::string> sqlLines);

  const std::vector<std::string>& SqlLines() const { return lines_; }
  // Replaces line `index` (counted from 0); only while closed, else throws DbError.
  void SetSqlLine(int index, const std::string& line);

 protected:
  std::string SelectSql() const override;
  std::string TableName() const override { return {}; }

 private:
  void Translate();

  std::vector<std::string> lines_;
  std::string sql_;
};

// Access double-quoted string literals become single-quoted; nothing else changes.
std::string TranslateAccessSql(const std::string& sql);
