#pragma once

#include <QLineEdit>

// The INN field: ten digit positions, "_" while empty. Only the digits 0 to 9 get in, whether
// typed, pasted or dropped; backspace works as usual.
class InnEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit InnEdit(QWidget* parent = nullptr);

  // Ten characters, a blank for every position not filled.
  QString MaskedText() const;
};
