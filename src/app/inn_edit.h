#pragma once

#include <QLineEdit>

// The INN field: ten digit positions, "_" while empty. Only digits and backspace get in,
// whether typed or pasted.
class InnEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit InnEdit(QWidget* parent = nullptr);

  // Ten characters, a blank for every position not filled.
  QString MaskedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PasteDigits(const QString& text);
};
