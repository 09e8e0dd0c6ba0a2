#include "ui/key_filter.h"

#include <QKeyEvent>
#include <QWidget>

bool TypesRefusedCharacter(const QKeyEvent& key, bool (*takes)(QChar)) {
  // With Ctrl held a key is a shortcut (Ctrl+V pastes), which a field never types.
  if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  for (const QChar c : key.text())
    if (c.category() != QChar::Other_Control && !takes(c)) return true;
  return false;
}

CharacterKeyFilter::CharacterKeyFilter(QWidget& field, bool (*takes)(QChar))
    : QObject(&field), takes_(takes) {
  field.installEventFilter(this);
}

bool CharacterKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      TypesRefusedCharacter(static_cast<const QKeyEvent&>(*event), takes_))
    return true;
  return QObject::eventFilter(watched, event);
}
