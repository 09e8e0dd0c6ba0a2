#include "app/inn_edit.h"

#include <QValidator>

#include "ui/key_filter.h"

namespace {
const QChar kBlank('_');

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The key filter. The mask alone drops other ASCII characters but lets digits of other
// scripts in; this refuses any edit that would leave one of them.
class AsciiDigitsValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    for (const QChar c : text) {
      if (!IsAsciiDigit(c) && c != kBlank && c != u' ') return Invalid;
    }
    return Acceptable;
  }
};
}  // namespace

InnEdit::InnEdit(QWidget* parent) : QLineEdit(parent) {
  setInputMask("0000000000;_");
  setValidator(new AsciiDigitsValidator(this));
  // Typed keys other than digits never reach the mask, which would take "_" as a blank and
  // clear a selection for a refused letter.
  new CharacterKeyFilter(*this, IsAsciiDigit);
}

QString InnEdit::MaskedText() const { return displayText().replace(kBlank, QChar(' ')); }
