#pragma once

#include <QLineEdit>
#include <string>

#include "data/data_source.h"

class Messages;

// An edit bound to one field of a data source's current row. Typing puts the dataset into its
// edit state and fills the edit buffer; nothing is written until the dataset is posted. With no
// current row the typed text stays in the field only, until the dataset shows a row again. What
// the dataset throws while the typing fills it ends in the error box of `messages`.
class DataEdit : public QLineEdit, public DataListener {
  Q_OBJECT
 public:
  DataEdit(Messages& messages, DataSource& source, std::string field, QWidget* parent = nullptr);
  ~DataEdit() override;

  void DataChanged(DataEvent event) override;

  DataSource& Source() const { return source_; }
  const std::string& Field() const { return field_; }

 private:
  bool HasRow() const;
  void ShowField();
  void Typed(const QString& text);

  DataSource& source_;
  std::string field_;
  bool writing_ = false;  // while Typed fills the edit buffer
};
