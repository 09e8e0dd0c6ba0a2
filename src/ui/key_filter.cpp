/*
 * Drops unwanted key presses with an event filter that asks a predicate; CharacterKeyFilter builds
 * that predicate from a test of single characters.
 */
#include "ui/key_filter.h"

#include <QKeyEvent>
#include <QWidget>

bool TypesRefusedCharacter(const QKeyEvent& key, bool (*takes)(QChar)) {
  // With Ctrl held a key is a shortcut (Ctrl+V pastes), which a field never types.
  if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  // Control characters are skipped before takes is asked; one refused character refuses the whole
  // key press.
  for (const QChar c : key.text())
    if (c.category() != QChar::Other_Control && !takes(c)) return true;
  return false;
}

// The field becomes the parent, so Qt deletes the filter together with it.
KeyFilter::KeyFilter(QWidget& field, std::function<bool(const QKeyEvent& key)> refused)
    : QObject(&field), refused_(std::move(refused)) {
  field.installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && refused_(static_cast<const QKeyEvent&>(*event)))
    return true;
  return QObject::eventFilter(watched, event);
}

CharacterKeyFilter::CharacterKeyFilter(QWidget& field, bool (*takes)(QChar))
    : KeyFilter(field,
                [takes](const QKeyEvent& key) { return TypesRefusedCharacter(key, takes); }) {}
