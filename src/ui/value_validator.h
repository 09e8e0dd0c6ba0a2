#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// What a value field takes: the digits 0 to 9 and the decimal comma.
bool IsValueCharacter(QChar c);

// Lets only digits and the decimal comma into a value field, typed or pasted; every other
// character is dropped. The form of the value is not checked, and text the program puts into
// the field stays as it is.
class ValueCharsValidator : public QValidator {
  Q_OBJECT
 public:
  explicit ValueCharsValidator(QLineEdit* field);
  State validate(QString& input, int& position) const override;

 private:
  const QLineEdit* field_;
  mutable QString before_;  // the field's text before the change being validated
};
