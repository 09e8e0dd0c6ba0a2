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
class Messages;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces both workbooks are built from.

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
