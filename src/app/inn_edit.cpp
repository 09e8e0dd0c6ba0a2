#include "app/inn_edit.h"

#include <QValidator>

namespace {
const QChar kBlank('_');

// The key filter. The mask alone drops other ASCII characters but lets digits of other
// scripts in; this refuses any edit that would leave one of them.
class AsciiDigitsValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    for (const QChar c : text) {
      if (!(c >= u'0' && c <= u'9') && c != kBlank && c != u' ') return Invalid;
    }
    return Acceptable;
  }
};
}  // namespace

InnEdit::InnEdit(QWidget* parent) : QLineEdit(parent) {
  setInputMask("0000000000;_");
  setValidator(new AsciiDigitsValidator(this));
}

QString InnEdit::MaskedText() const { return displayText().replace(kBlank, QChar(' ')); }
