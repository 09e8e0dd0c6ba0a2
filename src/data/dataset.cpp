/*
 * Keeps a table or query result in memory, with a cursor, an optional filter and a one-row edit
 * buffer. Open fetches every row into Impl::rows, and navigation then works on Impl::visible, a
 * list of row indices that the filter rebuilds. Insert and Edit prepare the buffer, the field
 * setters change it, and Post writes only the changed fields inside a savepoint, then rereads the
 * stored row into memory. Moves to another row, deletes and filter changes discard a pending edit
 * first. Listeners hear of each change after the in-memory state has been updated.
 */
#include "data/dataset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/connection.h"
#include "data/data_source.h"
#include "data/db_error.h"
#include "data/statement.h"

namespace {
// One field value. `text` is filled for integers too and stays empty for NULL, so readers that
// want text need not look at the kind.
struct Cell {
  bool null = true;
  bool integer = false;
  long long number = 0;
  std::string text;
};

// "Pokazateli_Org.ID_Pokazatel" -> "ID_Pokazatel", whichever form the engine reports.
std::string FieldNameOf(const std::string& column) {
  const auto dot = column.rfind('.');
  return dot == std::string::npos ? column : column.substr(dot + 1);
}

// The unsigned char casts are required: std::tolower is undefined for negative values, which bytes
// of non-ASCII names can be where char is signed. Without a matching locale only ASCII letters
// fold.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Accepts a number only if the whole text is consumed: "12" parses, "12a" stops at 'a' and fails,
// and a value outside long long sets errno to ERANGE and fails. errno is cleared first because
// strtoll leaves it alone on success.
bool ParseInteger(const std::string& text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

// Text columns match by text, integer columns by number.
bool Matches(const Cell& cell, const std::string& value) {
  // NULL matches no value, so the filter "Column=" finds empty text but not NULL.
  if (cell.null) return false;
  if (!cell.integer) return cell.text == value;
  long long number = 0;
  // Comparing as numbers lets "007" match a stored 7, which a text comparison would miss.
  return ParseInteger(value, number) && number == cell.number;
}

Cell TextCell(const std::string& text) { return Cell{false, false, 0, text}; }
Cell IntegerCell(long long number) { return Cell{false, true, number, std::to_string(number)}; }

// A fetched row in one allocation: per field its kind, the length of its text and the text.
class StoredRow {
 public:
  // The current row of `select`, `width` fields from column `first` on.
  StoredRow(long long id, const Statement& select, int first, int width) : rowid(id) {
    // The row is assembled in a reused buffer and then copied, so growth while appending costs the
    // stored string no reallocations.
    std::string& data = Scratch();
    for (int c = first; c < first + width; ++c) {
      // The type is asked before the text, which converts the value.
      const char kind = select.ColumnIsNull(c)      ? kNull
                        : select.ColumnIsInteger(c) ? kInteger
                                                    : kText;
      Append(data, kind, kind == kNull ? std::string_view() : select.ColumnTextView(c));
    }
    data_ = data;
  }

  // Integers are kept as decimal text and parsed back here. The kind byte decides, so an empty
  // text and a NULL, both of length 0, stay distinct.
  Cell At(int position) const {
    const size_t at = Offset(position);
    const std::string text = data_.substr(at + kHeader, Length(at));
    if (data_[at] == kNull) return Cell{};
    if (data_[at] == kInteger) return IntegerCell(std::stoll(text));
    return TextCell(text);
  }
  std::string Text(int position) const {
    const size_t at = Offset(position);
    return data_.substr(at + kHeader, Length(at));
  }
  std::vector<Cell> Cells(size_t count) const {
    std::vector<Cell> cells;
    for (size_t c = 0; c < count; ++c) cells.push_back(At(static_cast<int>(c)));
    return cells;
  }

  long long rowid = 0;

 private:
  static constexpr char kNull = 'n', kInteger = 'i', kText = 't';
  // One kind byte plus a four-byte length, so a NULL field takes 5 bytes and the text "ab" takes
  // 7.
  static constexpr size_t kHeader = 1 + sizeof(uint32_t);

  // One buffer per thread, emptied on every call; the reference serves one row at a time.
  static std::string& Scratch() {
    static thread_local std::string scratch;
    scratch.clear();
    return scratch;
  }
  static void Append(std::string& data, char kind, std::string_view text) {
    data += kind;
    const auto length = static_cast<uint32_t>(text.size());
    data.append(reinterpret_cast<const char*>(&length), sizeof length);
    data += text;
  }

  uint32_t Length(size_t at) const {
    // memcpy is used because the length sits at an arbitrary offset, where reading through a
    // uint32_t pointer could be misaligned.
    uint32_t length;
    std::memcpy(&length, data_.data() + at + 1, sizeof length);
    return length;
  }
  // Fields vary in length, so position is found by walking over the earlier ones: after a first
  // field "ab", field 1 starts at 0 + 5 + 2 = 7. There is no bounds check; callers must pass a
  // position below the stored width.
  size_t Offset(int position) const {
    size_t at = 0;
    for (int p = 0; p < position; ++p) at += kHeader + Length(at);
    return at;
  }

  std::string data_;
};

void BindCell(Statement& statement, int index, const Cell& cell) {
  if (cell.null) {
    statement.BindNull(index);
  } else if (cell.integer) {
    statement.BindInt(index, cell.number);
  } else {
    statement.BindText(index, cell.text);
  }
}

// A write of its own transaction, or a part of the TransactionScope open on the connection.
class WriteSavepoint {
 public:
  explicit WriteSavepoint(Connection& connection) : connection_(connection) {
    connection_.Execute("SAVEPOINT kv_write");
  }
  // Undoes the write when the scope is left without Release, by exception or early return.
  // ROLLBACK TO alone would keep the savepoint on the stack, so RELEASE must follow. Errors are
  // swallowed because a destructor running during unwinding must not throw.
  ~WriteSavepoint() {
    if (released_) return;
    try {
      connection_.Execute("ROLLBACK TO kv_write; RELEASE kv_write");
    } catch (const DbError&) {
      // The engine has already rolled the transaction back.
    }
  }
  WriteSavepoint(const WriteSavepoint&) = delete;
  WriteSavepoint& operator=(const WriteSavepoint&) = delete;
  void Release() {
    connection_.Execute("RELEASE kv_write");
    // Set only after the engine accepted the release; if that throws, the destructor still rolls
    // back.
    released_ = true;
  }

 private:
  Connection& connection_;
  bool released_ = false;
};
}  // namespace

// `current` indexes `visible`, and `visible` indexes `rows`, so a row is reached in two steps.
// With `visible` {1, 4} and `current` 1, the current row is rows[4]. `names`, `buffer` and `dirty`
// share field positions.
struct Dataset::Impl {
  using Row = StoredRow;
  std::vector<std::string> names;
  std::vector<Row> rows;
  std::vector<int> visible;  // indices into rows
  int current = -1;          // index into visible
  std::vector<Cell> buffer;  // the row being inserted or edited
  std::vector<bool> dirty;

  // Requires `current` to be 0 or more; check HasCurrentRow first.
  Row& CurrentRow() { return rows[visible[current]]; }
  const Row& CurrentRow() const { return rows[visible[current]]; }

  // When a query yields the same field name twice, the first column wins; the others can be
  // reached by position only.
  int IndexOf(const std::string& name) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (SameName(names[i], name)) return static_cast<int>(i);
    }
    return -1;
  }

  // Rows shown under `filter` ("Column=value"); all rows when `on` is false or the text empty.
  std::vector<int> VisibleRows(bool on, const std::string& filter) const {
    std::vector<int> result;
    result.reserve(rows.size());
    if (!on || Trimmed(filter).empty()) {
      for (size_t i = 0; i < rows.size(); ++i) result.push_back(static_cast<int>(i));
      return result;
    }
    // Splits at the first '=', so " Name = a=b " gives the column "Name" and the value "a=b".
    const auto equals = filter.find('=');
    if (equals == std::string::npos) throw DbError("Filter expression incorrect: " + filter);
    const std::string column = Trimmed(filter.substr(0, equals));
    const std::string value = Trimmed(filter.substr(equals + 1));
    const int field = IndexOf(column);
    if (field < 0) throw DbError("Field '" + column + "' not found");
    for (size_t i = 0; i < rows.size(); ++i) {
      if (Matches(rows[i].At(field), value)) result.push_back(static_cast<int>(i));
    }
    return result;
  }
};

Dataset::Dataset(Connection& connection, std::string name)
    : connection_(connection), name_(std::move(name)), impl_(std::make_unique<Impl>()) {}

// A listener left here would later unsubscribe from freed memory.
Dataset::~Dataset() { assert(listeners_.empty() && "a listener outlived its dataset"); }

bool Dataset::Active() const { return state_ != DatasetState::Inactive; }

void Dataset::RequireActive() const {
  if (!Active()) throw DbError(name_ + ": набор данных не открыт");
}

void Dataset::Open() {
  if (Active()) return;
  Statement select(connection_.Handle(), SelectSql());
  const int hidden = TableName().empty() ? 0 : 1;  // tables select their rowid first
  // Everything is built in a local Impl and moved in at the end, so a failing query or a bad
  // filter leaves the dataset closed and unchanged.
  Impl fresh;
  for (int c = hidden; c < select.ColumnCount(); ++c) {
    fresh.names.push_back(FieldNameOf(select.ColumnName(c)));
  }
  const int width = static_cast<int>(fresh.names.size());
  // For a table, column 0 supplies the rowid and the fields start at column 1. A query stores
  // rowid 0, which is never used for a write because Post and Delete refuse queries.
  while (select.Step())
    fresh.rows.emplace_back(hidden ? select.ColumnInt(0) : 0, select, hidden, width);
  fresh.visible = fresh.VisibleRows(filtered_, filter_);
  fresh.current = fresh.visible.empty() ? -1 : 0;
  *impl_ = std::move(fresh);
  state_ = DatasetState::Browse;
  Notify(DataEvent::Opened);
}

void Dataset::Close() {
  if (!Active()) return;
  *impl_ = Impl{};
  state_ = DatasetState::Inactive;
  Notify(DataEvent::Closed);
}

void Dataset::Reopen() {
  Close();
  Open();
}

// The edit is dropped before `current` changes, so listeners get StateChanged while the old row is
// still current, then Moved for the new one.
void Dataset::SetCurrent(int index) {
  if (index == impl_->current) return;
  DropEdit();
  impl_->current = index;
  Notify(DataEvent::Moved);
}

void Dataset::First() {
  RequireActive();
  SetCurrent(impl_->visible.empty() ? -1 : 0);
}

void Dataset::Next() {
  RequireActive();
  if (impl_->current + 1 < RecordCount()) SetCurrent(impl_->current + 1);
}

int Dataset::RecordCount() const { return Active() ? static_cast<int>(impl_->visible.size()) : 0; }

bool Dataset::HasCurrentRow() const { return Active() && impl_->current >= 0; }

int Dataset::CurrentIndex() const { return Active() ? impl_->current : -1; }

void Dataset::MoveTo(int index) {
  RequireActive();
  if (index < 0 || index >= RecordCount()) {
    throw DbError(name_ + ": row " + std::to_string(index) + " does not exist");
  }
  SetCurrent(index);
}

const std::vector<std::string>& Dataset::FieldNames() const { return impl_->names; }

int Dataset::FieldIndex(const std::string& name) const { return impl_->IndexOf(name); }

std::string Dataset::FieldText(int position) const {
  RequireActive();
  if (position < 0 || position >= static_cast<int>(impl_->names.size())) {
    throw DbError(name_ + ": field " + std::to_string(position) + " does not exist");
  }
  // In Insert state the buffer must be read even when `current` still points at an older row.
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
    return impl_->buffer[position].text;
  }
  return HasCurrentRow() ? impl_->CurrentRow().Text(position) : std::string();
}

std::string Dataset::FieldTextByName(const std::string& name) const {
  const int position = FieldIndex(name);
  if (position < 0) throw DbError(name_ + ": Field '" + name + "' not found");
  return FieldText(position);
}

std::string Dataset::RowFieldText(int row, int position) const {
  RequireActive();
  if (row < 0 || row >= RecordCount() || position < 0 ||
      position >= static_cast<int>(impl_->names.size())) {
    throw DbError(name_ + ": row " + std::to_string(row) + ", field " + std::to_string(position) +
                  " does not exist");
  }
  return impl_->rows[impl_->visible[row]].Text(position);
}

// Begins with all fields NULL and none dirty. `current` is left alone, so cancelling returns to
// the row that was current before.
void Dataset::Insert() {
  RequireActive();
  DropEdit();
  impl_->buffer.assign(impl_->names.size(), Cell{});
  impl_->dirty.assign(impl_->names.size(), false);
  state_ = DatasetState::Insert;
  Notify(DataEvent::StateChanged);
}

void Dataset::Edit() {
  RequireActive();
  // A repeated call while editing must not reload the buffer, which would lose the values already
  // set.
  if (state_ != DatasetState::Browse) return;
  // The platform's dataset would start an insert here; that adds half-filled rows.
  if (!HasCurrentRow()) throw DbError(name_ + ": нет текущей записи для изменения");
  impl_->buffer = impl_->CurrentRow().Cells(impl_->names.size());
  impl_->dirty.assign(impl_->names.size(), false);
  state_ = DatasetState::Edit;
  Notify(DataEvent::StateChanged);
}

// Shared gate of both setters: it checks the state before the name, so the buffer is known to be
// filled when the returned position is used.
int Dataset::WritablePosition(const std::string& name) const {
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) {
    throw DbError(name_ + ": Dataset not in edit or insert mode");
  }
  const int position = FieldIndex(name);
  if (position < 0) throw DbError(name_ + ": Field '" + name + "' not found");
  return position;
}

void Dataset::SetFieldText(const std::string& name, const std::string& value) {
  const int position = WritablePosition(name);
  impl_->buffer[position] = TextCell(value);
  // Only dirty fields reach the SQL, even if the new value equals the old one.
  impl_->dirty[position] = true;
  Notify(DataEvent::BufferChanged);
}

void Dataset::SetFieldInt(const std::string& name, long long value) {
  const int position = WritablePosition(name);
  impl_->buffer[position] = IntegerCell(value);
  impl_->dirty[position] = true;
  Notify(DataEvent::BufferChanged);
}

// A failed write ends the edit and passes the exception on, so the typed values are gone
// afterwards. On success the state is Browse before the listeners run, and Opened makes grids
// reload the rows.
void Dataset::Post() {
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
  try {
    if (TableName().empty()) throw DbError(name_ + ": a query cannot be updated");
    WriteEdit();
  } catch (...) {
    DropEdit();
    throw;
  }
  state_ = DatasetState::Browse;
  impl_->buffer.clear();
  Notify(DataEvent::StateChanged);
  Notify(DataEvent::Opened);
}

// Runs the INSERT or UPDATE and refreshes the row in memory. The state must still be Edit or
// Insert here, as it selects the statement; Post changes it afterwards. The savepoint is declared
// before the statements, so they are destroyed before it rolls back.
void Dataset::WriteEdit() {
  sqlite3* db = connection_.Handle();
  const std::string table = QuoteIdentifier(TableName());
  std::vector<int> written;
  for (size_t i = 0; i < impl_->dirty.size(); ++i) {
    if (impl_->dirty[i]) written.push_back(static_cast<int>(i));
  }
  WriteSavepoint savepoint(connection_);
  long long rowid = 0;
  if (state_ == DatasetState::Insert) {
    std::string sql = "INSERT INTO " + table;
    // An empty column list is not valid SQL in SQLite, so an insert with no fields set needs its
    // own form.
    if (written.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      std::string columns, values;
      for (int position : written) {
        columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(impl_->names[position]);
        values += values.empty() ? "?" : ", ?";
      }
      sql += " (" + columns + ") VALUES (" + values + ")";
    }
    Statement insert(db, sql);
    for (size_t i = 0; i < written.size(); ++i) {
      // SQLite parameters count from 1. With `written` {2, 5}, buffer[2] goes to parameter 1 and
      // buffer[5] to 2; an UPDATE then binds the rowid as parameter 3.
      BindCell(insert, static_cast<int>(i) + 1, impl_->buffer[written[i]]);
    }
    insert.Step();
    // Read directly after the insert, before another insert on this connection can replace it.
    rowid = sqlite3_last_insert_rowid(db);
  } else {
    rowid = impl_->CurrentRow().rowid;
    // Nothing was changed, so no SQL is run; the savepoint's destructor closes the empty
    // savepoint.
    if (written.empty()) return;
    std::string assignments;
    for (int position : written) {
      assignments +=
          (assignments.empty() ? "" : ", ") + QuoteIdentifier(impl_->names[position]) + " = ?";
    }
    Statement update(db, "UPDATE " + table + " SET " + assignments + " WHERE rowid = ?");
    for (size_t i = 0; i < written.size(); ++i) {
      BindCell(update, static_cast<int>(i) + 1, impl_->buffer[written[i]]);
    }
    update.BindInt(static_cast<int>(written.size()) + 1, rowid);
    update.Step();
    // An UPDATE that matches no row is not an error to SQLite; this is how a row deleted elsewhere
    // since Open is noticed.
    if (sqlite3_changes(db) == 0) {
      throw DbError(name_ + ": запись для изменения не найдена в базе данных");
    }
  }
  // Read the row back: the counter and any column the caller did not write.
  Statement reread(db, SelectSql() + " WHERE rowid = ?");
  reread.BindInt(1, rowid);
  if (!reread.Step()) throw DbError(name_ + ": записанная строка не найдена в базе данных");
  // Field 0 is read from column 1, since column 0 of a table's SELECT is the rowid.
  Impl::Row row(rowid, reread, 1, static_cast<int>(impl_->names.size()));
  // Released before the rows in memory change: if this throws, they still show what the database
  // holds.
  savepoint.Release();

  if (state_ == DatasetState::Edit) {
    impl_->CurrentRow() = std::move(row);
    return;
  }
  impl_->rows.push_back(std::move(row));
  // The new row is shown and made current even when an active filter does not match it; the next
  // rebuild of `visible` may hide it.
  impl_->visible.push_back(static_cast<int>(impl_->rows.size()) - 1);
  impl_->current = static_cast<int>(impl_->visible.size()) - 1;
}

void Dataset::Cancel() { DropEdit(); }

// Does nothing outside Edit and Insert, so callers invoke it unconditionally and no needless
// StateChanged is sent.
void Dataset::DropEdit() {
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
  impl_->buffer.clear();
  state_ = DatasetState::Browse;
  Notify(DataEvent::StateChanged);
}

void Dataset::Delete() {
  RequireActive();
  DropEdit();
  if (!HasCurrentRow()) throw DbError(name_ + ": нет текущей записи для удаления");
  if (TableName().empty()) throw DbError(name_ + ": a query cannot be updated");
  sqlite3* db = connection_.Handle();
  {
    // The inner scope ends the transaction before memory is touched; a failed delete therefore
    // leaves the rows and the cursor as they were.
    WriteSavepoint savepoint(connection_);
    Statement remove(db, "DELETE FROM " + QuoteIdentifier(TableName()) + " WHERE rowid = ?");
    remove.BindInt(1, impl_->CurrentRow().rowid);
    remove.Step();
    if (sqlite3_changes(db) == 0) {
      throw DbError(name_ + ": запись для удаления не найдена в базе данных");
    }
    savepoint.Release();
  }
  // Erasing from `rows` shifts the later indices down by one. With `visible` {0, 2, 3} and
  // `current` 1, row 2 is removed, {0, 3} remains and becomes {0, 2}.
  const int removed = impl_->visible[impl_->current];
  impl_->rows.erase(impl_->rows.begin() + removed);
  impl_->visible.erase(impl_->visible.begin() + impl_->current);
  for (int& index : impl_->visible) {
    if (index > removed) --index;
  }
  // The row after the deleted one becomes current; after deleting the last one it is the new last
  // row, or -1 when none is left.
  impl_->current = std::min(impl_->current, RecordCount() - 1);
  Notify(DataEvent::Opened);
}

// While filtering is off the text is only stored; its syntax and column are checked when it is
// applied.
void Dataset::SetFilter(const std::string& text) {
  filter_ = text;
  if (Active() && filtered_) ApplyFilter();
}

void Dataset::SetFiltered(bool on) {
  if (!on && !filtered_) return;  // switching off an unfiltered dataset changes nothing
  filtered_ = on;
  if (Active()) ApplyFilter();
}

void Dataset::ApplyFilter() {
  // Computed before anything is changed, because an incorrect filter throws and must not cost the
  // user the pending edit.
  std::vector<int> visible = impl_->VisibleRows(filtered_, filter_);
  DropEdit();
  // Switching the filter off keeps the row that was current; switching it on starts at the first.
  int current = visible.empty() ? -1 : 0;
  // Without a filter `visible` lists every row in order, so a row's index in `rows` is also its
  // visible position: with {1, 4} shown and `current` 1, the new `current` is 4.
  if (!filtered_ && HasCurrentRow()) current = impl_->visible[impl_->current];
  impl_->visible = std::move(visible);
  impl_->current = current;
  Notify(DataEvent::Opened);
}

void Dataset::Subscribe(DataListener* listener) {
  // A listener registered twice is kept once, so it gets each event once.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
    listeners_.push_back(listener);
  }
}

void Dataset::Unsubscribe(DataListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Dataset::Notify(DataEvent event) {
  const std::vector<DataListener*> listeners = listeners_;  // a listener may unsubscribe
  for (DataListener* listener : listeners) listener->DataChanged(event);
}
