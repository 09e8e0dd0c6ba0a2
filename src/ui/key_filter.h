#pragma once

#include <QObject>

class QChar;
class QKeyEvent;
class QWidget;

// Whether `key` types a character that `takes` refuses. Keys that type nothing (the arrows),
// only a control character (Backspace, Delete, Tab, Return, Escape) or are shortcuts (Ctrl+V)
// type no such character.
bool TypesRefusedCharacter(const QKeyEvent& key, bool (*takes)(QChar));

// The key filter of a field: a typed character the field does not take is dropped before the
// field sees it, so its text and selection stay exactly as they were; every other key acts as in
// a plain field.
class CharacterKeyFilter : public QObject {
 public:
  CharacterKeyFilter(QWidget& field, bool (*takes)(QChar));
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool (*takes_)(QChar);
};
