#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

struct AnnexedForm;
class DataGrid;
class DataSource;
struct GridColumn;
class LookupCombo;
class Messages;
class QFont;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces both workbooks and both value dialogs are built from.

// "sTabSheet" and 3 give "sTabSheet3".
QString Numbered(const char* kind, int number);
QLabel* WrappedLabel(const char* text, QWidget* parent);
QFont TimesBold();
// The font of the ВО workbook and its value dialog.
QFont SansSerif8();

// A grid block on `layout`: the label, the grid DBGridEhN over `rows`, and below it the row of
// "Добавить запись", "Редактировать запись" and "Удалить запись".
struct GridBlock {
  const char* label;
  int grid;  // N of DBGridEhN
  QSize size;
  int add, edit, remove;  // N of their sSpeedButtonN
};
DataGrid* AddGridBlock(QVBoxLayout& layout, Messages& messages, DataSource& rows,
                       std::vector<GridColumn> columns, const GridBlock& block,
                       std::function<void()> onAdd, std::function<void()> onEdit,
                       std::function<void()> onRemove);

// A single value's row on `layout`: its label at the left, `field` in the middle, its save button
// sSpeedButtonN at the right.
void AddSingleValueRow(QVBoxLayout& layout, Messages& messages, const char* label, QWidget* field,
                       int save, const char* saveCaption, std::function<void()> onSave);

// The group sGroupBox2 "Приложения": one button per annexed form, stacked top to bottom in
// their order, each as wide as the group; a press runs `open` with the button's form.
QGroupBox* AnnexedFormsGroup(Messages& messages, std::function<void(const AnnexedForm&)> open,
                             QWidget* parent);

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
// The controls both value dialogs have, in focus order.
struct ValueDialogControls {
  LookupCombo* code;
  LookupCombo* name;
  QLineEdit* value;
  QPushButton* save;    // the default button, pressed by Enter
  QPushButton* cancel;  // pressed by Esc (CancelOnEscape)
};
// Puts the controls into focus order and runs each handler inside the handler guard when its
// control fires: a user's choice in a lookup, a click of a button.
void WireValueDialog(QWidget& dialog, Messages& messages, const ValueDialogControls& controls,
                     std::function<void()> codeChosen, std::function<void()> nameChosen,
                     std::function<void()> save, std::function<void()> cancel);
// Esc in a value dialog presses its cancel button rather than only closing the window; true when
// the key was taken.
bool CancelOnEscape(const QKeyEvent& event, QPushButton& cancel);
