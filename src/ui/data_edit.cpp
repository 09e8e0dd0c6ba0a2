#include "ui/data_edit.h"

#include <QScopedValueRollback>

#include "ui/connect_guarded.h"

DataEdit::DataEdit(Messages& messages, DataSource& source, std::string field, QWidget* parent)
    : QLineEdit(parent), source_(source), field_(std::move(field)) {
  source_.Subscribe(this);
  ConnectGuarded(this, &QLineEdit::textEdited, this, messages, &DataEdit::Typed);
  ShowField();
}

DataEdit::~DataEdit() { source_.Unsubscribe(this); }

// The field's own write already shows what was typed; showing it again would move the cursor.
void DataEdit::DataChanged(DataEvent) {
  if (!writing_) ShowField();
}

bool DataEdit::HasRow() const {
  const Dataset& dataset = source_.DataSet();
  return dataset.Active() && dataset.HasCurrentRow();
}

void DataEdit::ShowField() {
  const QString shown =
      HasRow() ? QString::fromStdString(source_.DataSet().FieldTextByName(field_)) : QString();
  if (shown != text()) setText(shown);
}

// Without a row there is no buffer to fill: the text then stays in the field alone.
void DataEdit::Typed(const QString& typed) {
  if (!HasRow()) return;
  Dataset& dataset = source_.DataSet();
  const QScopedValueRollback<bool> writing(writing_, true);
  if (dataset.State() == DatasetState::Browse) dataset.Edit();
  dataset.SetFieldText(field_, typed.toStdString());
}
