#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class DataSource;
class LookupCombo;
class Messages;
class QFont;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces both workbooks and both value dialogs are built from.

// "sTabSheet" and 3 give "sTabSheet3".
QString Numbered(const char* kind, int number);
QLabel* WrappedLabel(const char* text, QWidget* parent);
QFont TimesBold();

// A button whose click runs `handler` inside the handler guard.
QPushButton* HandlerButton(Messages& messages, const QString& name, const QString& caption,
                           std::function<void()> handler);
// The bold blue 233 × 22 sSpeedButtonN under the grids and beside the single values.
QPushButton* SpeedButton(Messages& messages, int number, const char* caption,
                         std::function<void()> handler);

// The row of "Добавить запись", "Редактировать запись" and "Удалить запись" under a grid.
QHBoxLayout* GridButtons(Messages& messages, int add, int edit, int remove,
                         std::function<void()> onAdd, std::function<void()> onEdit,
                         std::function<void()> onRemove);

struct StackedButton {
  const char* name;
  const char* caption;
  std::function<void()> handler;
};
// A group of buttons stacked top to bottom, each as wide as the group.
QGroupBox* ButtonStack(Messages& messages, const char* name, const char* title,
                       const std::vector<StackedButton>& buttons, QWidget* parent);

// The group "Сервисные функции": the report button, the export folder with "Открыть", the
// export button.
struct ServiceFunctions {
  QGroupBox* group;
  QLineEdit* folder;  // sEdit1
};
ServiceFunctions ServiceFunctionsGroup(Messages& messages, const std::string& startFolder,
                                       std::function<void()> report,
                                       std::function<void()> chooseFolder,
                                       std::function<void()> exportFile, QWidget* parent);

// Shows a modeless window, or brings it to the front when it is shown already.
void ShowInFront(QWidget& window);

// The bold blue buttons of a value dialog.
QPushButton* DialogButton(const char* name, const char* caption, QWidget* parent);
// A hidden parameter field of a value dialog, and the hidden label beside it.
QLineEdit* HiddenField(const char* name, QWidget* parent);
QLabel* HiddenLabel(const char* name, const char* caption, QWidget* parent);
// A lookup of a value dialog: 10 rows in its drop-down list, at least `width` wide.
LookupCombo* DialogLookup(DataSource& list, const char* name, const char* keyField,
                          const char* listField, int width, QWidget* parent);
// Esc in a value dialog presses its cancel button rather than only closing the window; true when
// the key was taken.
bool CancelOnEscape(const QKeyEvent& event, QPushButton& cancel);
