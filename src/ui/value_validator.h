#pragma once

#include <QValidator>

// Lets only digits and the decimal comma into a value field, typed or pasted; every other
// character is dropped. The form of the value is not checked.
class ValueCharsValidator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};
