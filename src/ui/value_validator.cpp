#include "ui/value_validator.h"

namespace {
bool Allowed(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == ','; }
}  // namespace

QValidator::State ValueCharsValidator::validate(QString& input, int& position) const {
  QString kept;
  int keptBeforeCursor = 0;
  for (int i = 0; i < input.size(); ++i) {
    if (!Allowed(input[i])) continue;
    kept += input[i];
    if (i < position) ++keptBeforeCursor;
  }
  input = kept;
  position = keptBeforeCursor;
  return Acceptable;
}
