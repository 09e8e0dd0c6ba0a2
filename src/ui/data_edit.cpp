#include "ui/data_edit.h"

DataEdit::DataEdit(DataSource& source, std::string field, QWidget* parent)
    : QLineEdit(parent), source_(source), field_(std::move(field)) {
  source_.Subscribe(this);
  connect(this, &QLineEdit::textEdited, this, &DataEdit::Typed);
  ShowField();
}

DataEdit::~DataEdit() { source_.Unsubscribe(this); }

void DataEdit::DataChanged(DataEvent) { ShowField(); }

void DataEdit::ShowField() {
  const Dataset& dataset = source_.DataSet();
  const bool hasRow = dataset.Active() && dataset.HasCurrentRow();
  // Without a row there is nothing to edit.
  setReadOnly(!hasRow);
  const QString shown = hasRow ? QString::fromStdString(dataset.FieldTextByName(field_)) : QString();
  if (shown != text()) setText(shown);
}

void DataEdit::Typed(const QString& typed) {
  Dataset& dataset = source_.DataSet();
  if (dataset.State() == DatasetState::Browse) dataset.Edit();
  dataset.SetFieldText(field_, typed.toStdString());
}
