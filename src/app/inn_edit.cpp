#include "app/inn_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {
const QChar kBlank('_');

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Backspace, moves and shortcuts carry no printable character and keep their usual meaning.
bool HasDroppedCharacter(const QString& typed) {
  for (const QChar c : typed) {
    if (c.isPrint() && !IsDigit(c)) return true;
  }
  return false;
}
}  // namespace

InnEdit::InnEdit(QWidget* parent) : QLineEdit(parent) {
  setInputMask("0000000000;_");
  setAcceptDrops(false);
}

QString InnEdit::MaskedText() const { return displayText().replace(kBlank, QChar(' ')); }

void InnEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteDigits(QGuiApplication::clipboard()->text());
    return;
  }
  if (HasDroppedCharacter(event->text())) return;
  QLineEdit::keyPressEvent(event);
}

void InnEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (QAction* paste = menu->findChild<QAction*>("edit-paste")) {
    disconnect(paste, nullptr, nullptr, nullptr);
    connect(paste, &QAction::triggered, this,
            [this] { PasteDigits(QGuiApplication::clipboard()->text()); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void InnEdit::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
    deselect();
    PasteDigits(clipboard->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void InnEdit::PasteDigits(const QString& text) {
  QString digits;
  for (const QChar c : text) {
    if (IsDigit(c)) digits += c;
  }
  insert(digits);
}
