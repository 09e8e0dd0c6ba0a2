/*
 * Makes the widgets that workbooks are assembled from: grid blocks, single-value rows and the two
 * button groups. Each block builder adds to a layout it is given or returns a group for the caller
 * to place. Buttons come from HandlerButton, so their handlers run inside the handler guard.
 * Widgets made without a parent get one when their layout is attached to a widget.
 */
#include "ui/workbook_widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/annexed_forms.h"
#include "ui/connect_guarded.h"
#include "ui/data_grid.h"

namespace {
constexpr int kSpeedButtonWidth = 233;
constexpr int kSpeedButtonHeight = 22;

// A button whose click runs `handler` inside the handler guard.
QPushButton* HandlerButton(Messages& messages, const QString& name, const QString& caption,
                           std::function<void()> handler) {
  // The button starts with no parent; the layout it is added to gives it one.
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  ConnectGuarded(button, &QPushButton::clicked, button, messages, std::move(handler));
  return button;
}

// The bold blue 233 × 22 sSpeedButtonN under the grids and beside the single values.
QPushButton* SpeedButton(Messages& messages, int number, const char* caption,
                         std::function<void()> handler) {
  QPushButton* button = HandlerButton(messages, Numbered("sSpeedButton", number),
                                      QString::fromUtf8(caption), std::move(handler));
  button->setFixedSize(kSpeedButtonWidth, kSpeedButtonHeight);
  // Unlike TimesBold, this keeps the button's own family and size and changes the weight alone.
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  button->setStyleSheet(QStringLiteral("color: blue;"));
  return button;
}
}  // namespace

QString Numbered(const char* kind, int number) {
  return QString::fromUtf8(kind) + QString::number(number);
}

QLabel* WrappedLabel(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

QFont SansSerif8() { return QFont(QStringLiteral("MS Sans Serif"), 8); }

// No point size is given, so a widget using this font takes its size from the font it inherits;
// SansSerif8 fixes the size too.
QFont TimesBold() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setBold(true);
  return font;
}

DataGrid* AddGridBlock(QVBoxLayout& layout, Messages& messages, DataSource& rows,
                       std::vector<GridColumn> columns, const GridBlock& block,
                       std::function<void()> onAdd, std::function<void()> onEdit,
                       std::function<void()> onRemove) {
  // The layout must already be installed on a widget, which becomes the owner of the label and the
  // grid. The returned pointer is for access, not for deletion.
  QWidget* parent = layout.parentWidget();
  layout.addWidget(WrappedLabel(block.label, parent));
  auto* grid = new DataGrid(messages, rows, std::move(columns), parent);
  grid->setObjectName(Numbered("DBGridEh", block.grid));
  grid->setFixedSize(block.size);
  layout.addWidget(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SpeedButton(messages, block.add, "Добавить запись", std::move(onAdd)));
  buttons->addWidget(SpeedButton(messages, block.edit, "Редактировать запись", std::move(onEdit)));
  buttons->addWidget(SpeedButton(messages, block.remove, "Удалить запись", std::move(onRemove)));
  // The stretch takes the spare width, so the three buttons stay together at the left.
  buttons->addStretch();
  // Attaching the row to the outer layout gives the buttons their parent widget.
  layout.addLayout(buttons);
  return grid;
}

void AddSingleValueRow(QVBoxLayout& layout, Messages& messages, const char* label, QWidget* field,
                       int save, const char* saveCaption, std::function<void()> onSave) {
  auto* row = new QHBoxLayout;
  // The stretch factor of 1 gives spare width to the label, which wraps when the row is narrow.
  row->addWidget(WrappedLabel(label, layout.parentWidget()), 1);
  field->setAccessibleName(QString::fromUtf8(label));
  // The row hands the caller's field to the layout's widget, which owns it from then on.
  row->addWidget(field);
  row->addWidget(SpeedButton(messages, save, saveCaption, std::move(onSave)));
  layout.addLayout(row);
}

QGroupBox* AnnexedFormsGroup(Messages& messages, std::function<void(const AnnexedForm&)> open,
                             QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("Приложения"), parent);
  group->setObjectName("sGroupBox2");
  auto* layout = new QVBoxLayout(group);
  // Stacked 32 pixels apart.
  constexpr int kPitch = 32, kHeight = 25;
  // The spacing is what remains of the pitch after the button: 32 - 25 = 7 pixels. Changing the
  // height alone keeps the buttons 32 pixels apart.
  layout->setSpacing(kPitch - kHeight);
  for (const AnnexedForm& form : kAnnexedForms) {
    // Each button holds its own copy of `open` but refers to the form in kAnnexedForms itself, so
    // that table must live as long as the buttons.
    QPushButton* button = HandlerButton(messages, form.button, QString::fromUtf8(form.caption),
                                        [open, &form] { open(form); });
    button->setFixedHeight(kHeight);
    layout->addWidget(button);
  }
  return group;
}

ServiceFunctions ServiceFunctionsGroup(Messages& messages, const std::string& startFolder,
                                       std::function<void()> report,
                                       std::function<void()> chooseFolder,
                                       std::function<void()> exportFile, QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("Сервисные функции"), parent);
  group->setObjectName("sGroupBox1");
  auto* layout = new QVBoxLayout(group);
  // Without AlignLeft the button would be stretched across the whole group.
  layout->addWidget(
      HandlerButton(messages, "sSpeedButton139",
                    QStringLiteral("Сформировать отчет в формате Word"), std::move(report)),
      0, Qt::AlignLeft);
  auto* row = new QHBoxLayout;
  const QString folderLabel = QStringLiteral("Укажите папку для выгрузки:");
  row->addWidget(new QLabel(folderLabel));
  // The start folder is just the field's first text; later changes are read through the returned
  // pointer.
  auto* folder = new QLineEdit(QString::fromStdString(startFolder));
  folder->setObjectName("sEdit1");
  folder->setAccessibleName(folderLabel);
  row->addWidget(folder, 1);
  row->addWidget(
      HandlerButton(messages, "sButton1", QStringLiteral("Открыть"), std::move(chooseFolder)));
  layout->addLayout(row);
  layout->addWidget(
      HandlerButton(messages, "sSpeedButton140", QStringLiteral("Выгрузить файл для МО ВК"),
                    std::move(exportFile)),
      0, Qt::AlignLeft);
  // Both pointers refer to widgets owned through `parent`, and the folder field goes when the
  // group is deleted.
  return {group, folder};
}

void ShowInFront(QWidget& window) {
  // show() does nothing for a window already visible, so raise() brings it above the others and
  // activateWindow() asks for the keyboard focus.
  window.show();
  window.raise();
  window.activateWindow();
}
