#pragma once

#include <QObject>
#include <functional>

class QChar;
class QKeyEvent;
class QWidget;

// Whether `key` types a character that `takes` refuses. Keys that type nothing (the arrows),
// only a control character (Backspace, Delete, Tab, Return, Escape) or are shortcuts (Ctrl+V)
// type no such character.
bool TypesRefusedCharacter(const QKeyEvent& key, bool (*takes)(QChar));

// The key filter of a field: a key press that `refused` is true for is dropped before the field
// sees it, so its text and selection stay exactly as they were; every other key acts as in a
// plain field.
class KeyFilter : public QObject {
 public:
  KeyFilter(QWidget& field, std::function<bool(const QKeyEvent& key)> refused);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const QKeyEvent& key)> refused_;
};

// The key filter that drops a typed character the field does not take.
class CharacterKeyFilter : public KeyFilter {
 public:
  CharacterKeyFilter(QWidget& field, bool (*takes)(QChar));
};
