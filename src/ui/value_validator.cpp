#include "ui/value_validator.h"

#include <QLineEdit>
#include <algorithm>

bool IsValueCharacter(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == ',';
}

ValueCharsValidator::ValueCharsValidator(QLineEdit* field) : QValidator(field), field_(field) {}

QValidator::State ValueCharsValidator::validate(QString& input, int& position) const {
  // Setting the text from code clears the field's undo history, so it reads as unmodified.
  if (!field_->isModified()) {
    before_ = input;
    return Acceptable;
  }
  // Only what the user's change brought in is filtered: the part between what it left alone
  // at the start and at the end.
  const qsizetype shorter = std::min(input.size(), before_.size());
  qsizetype start = 0;
  while (start < shorter && input[start] == before_[start]) ++start;
  qsizetype kept = 0;
  while (kept < shorter - start &&
         input[input.size() - 1 - kept] == before_[before_.size() - 1 - kept])
    ++kept;
  const qsizetype end = input.size() - kept;
  QString filtered = input.left(start);
  int cursor = position;
  for (qsizetype i = start; i < end; ++i) {
    if (IsValueCharacter(input[i]))
      filtered += input[i];
    else if (i < position)
      --cursor;
  }
  filtered += input.mid(end);
  input = filtered;
  position = cursor;
  before_ = filtered;
  return Acceptable;
}
