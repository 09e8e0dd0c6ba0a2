/*
 * Builds the workbook window from constant tables and binds each button to one handler that gets
 * its table entry. AddPages walks the tabs and hands each item back by number, to become either a
 * grid block or a single value row. A grid's place in kVoGrids is the key to everything about it:
 * its description, its data source and its live query. Rows of the grids are added and edited
 * through the shared dialog form6_, while single values are posted from here straight into
 * TPokaz_VPO.
 */
#include "vo/zapolnenie_vpo.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/field_positions.h"
#include "data/row_writes.h"
#include "data/tdm.h"
#include "services/annexed_forms.h"
#include "services/form_context.h"
#include "services/messages.h"
#include "services/organisation_profile.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/grid_row_delete.h"
#include "ui/key_filter.h"
#include "ui/value_validator.h"
#include "ui/window_placement.h"
#include "ui/workbook_pages.h"
#include "ui/workbook_widgets.h"
#include "vo/dobred_vpo.h"
#include "vo/vo_export.h"
#include "vo/vo_grids.h"
#include "vo/vo_tabs.h"
#include "vo_report/vo_report.h"

namespace {
constexpr int kGridWidth = 721;
constexpr int kServiceButtonWidth = 721;
constexpr const char* kEmptyValue = "Введите значение";

// The grids taller than the usual 89 pixels.
int GridHeight(int grid) {
  // The number tested is N of DBGridEhN, not the place in kVoGrids.
  switch (grid) {
    case 59:
      return 103;
    case 40:
    case 60:
      return 107;
    case 61:
      return 115;
    default:
      return 89;
  }
}

std::vector<GridColumn> GridColumns() {
  return {{"FK_Spec", QStringLiteral("Код специальности"), 110, false},
          {"Name_specVPO", QStringLiteral("Название специальности"), 410, false},
          {"Znachenie", QStringLiteral("Значение показателя (чел)"), 150, false}};
}

// The place is worked out from the address, so `grid` must be an element of kVoGrids itself; a
// copy would give a meaningless index. For kVoGrids[5] the result is 5.
int GridIndex(const VoGrid& grid) { return static_cast<int>(&grid - kVoGrids); }

const WorkbookSide kVoSide{&AnnexedForm::voTemplate, RunVoExport};
}  // namespace

TForm5::TForm5(TDM& dm, TForm6& form6, const OrganisationProfile& profile,
               const FormContext& context)
    : Workbook(dm, profile, context, kVoSide), form6_(form6) {
  setObjectName("Form5");
  setWindowTitle("Заполнение данных по форме IV.6а (Контрольные цифры приема) ВО");
  setFont(SansSerif8());
  // Sized before the pages are built, because AddSingleValue stores each field by index rather
  // than appending it.
  singleValues_.resize(kVoSingleValueCount);

  AddPages(
      kVoTabSheets, std::size(kVoTabSheets), kVoTabItems, static_cast<size_t>(kVoTabItemCount),
      [this](QVBoxLayout& content, const TabItem& item) {
        AddGrid(content, kVoGrids[item.number]);
      },
      [this](QVBoxLayout& content, int number) {
        AddSingleValue(content, kVoSingleValues[number]);
      });
  // Has to follow the building of the window: it uses the buttons it finds by object name without
  // a null test.
  StyleGroups();

  resize(823, 774);
  CentreOnScreen(*this);
}

void TForm5::AddGrid(QVBoxLayout& layout, const VoGrid& grid) {
  const VoGridQuery& query = kVoGridQueries[GridIndex(grid)];
  // The query QV_2_1_1 gets the data source "DQV_2_1_1", and level 1 takes kLevelLabels[0]. The
  // handlers keep a reference to `grid`, which stays valid because it refers to the constant table
  // and not to a local.
  AddGridBlock(
      layout, context_.messages, dm_.dataSource(std::string("D") + query.name), GridColumns(),
      {kLevelLabels[query.level - 1], grid.grid, QSize(kGridWidth, GridHeight(grid.grid)), grid.add,
       grid.edit, grid.remove},
      [this, &grid] { AddRecord(grid); }, [this, &grid] { EditRecord(grid); },
      [this, &grid] { DeleteRecord(grid); });
}

void TForm5::AddSingleValue(QVBoxLayout& layout, const VoSingleValue& value) {
  auto* field =
      new DataEdit(context_.messages, dm_.DTPokaz_VPO, value.column, layout.parentWidget());
  field->setObjectName(Numbered("sDBEdit", value.edit));
  // sDBEdit4KeyPress: digits, the comma and backspace only; the validator also filters what a
  // mouse pastes or drops.
  if (value.digitsOnly) {
    field->setValidator(new ValueCharsValidator(field));
    // The answer is turned round: sDBEdit4KeyPress is true for a key that passes, the filter wants
    // true for one to drop.
    new KeyFilter(*field, [](const QKeyEvent& key) { return !sDBEdit4KeyPress(key); });
  }
  // Stored at the value's place in kVoSingleValues, where SaveSingleValue looks it up by the same
  // subtraction.
  singleValues_[&value - kVoSingleValues] = field;
  AddSingleValueRow(layout, context_.messages, value.label, field, value.save, value.saveCaption,
                    [this, &value] { SaveSingleValue(value); });
}

// A typed character passes only when it is a digit or the comma; Ctrl with a letter types a
// control character too (Ctrl+V pastes) and is dropped. Keys that type no character, or only the
// control character of Backspace, Delete, Tab, Return or Escape, act as in a plain field.
bool TForm5::sDBEdit4KeyPress(const QKeyEvent& key) {
  // The key code does not depend on Shift, so Ctrl+Shift+V is caught as well as Ctrl+V.
  if (key.modifiers() & Qt::ControlModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return false;
  return !TypesRefusedCharacter(key, IsValueCharacter);
}

// The ВО look of the two groups.
void TForm5::StyleGroups() {
  // The selector names the box, so the rule stays off the buttons inside it.
  sGroupBox2->setStyleSheet(QStringLiteral(
      "QGroupBox#sGroupBox2 { font-family: \"Times New Roman\"; font-weight: bold; font-size: "
      "12pt; }"));
  // The keyboard reaches form 5.1 before form 4.1а.
  auto* form41a = sGroupBox2->findChild<QPushButton*>("sButton10");
  auto* form51 = sGroupBox2->findChild<QPushButton*>("sButton13");
  // Each call puts its second widget right after its first, so the calls have to run in this order
  // to give sButton9, sButton13, sButton10.
  setTabOrder(sGroupBox2->findChild<QPushButton*>("sButton9"), form51);
  setTabOrder(form51, form41a);
  sGroupBox1->setStyleSheet(
      QStringLiteral("QGroupBox#sGroupBox1 { font-weight: bold; font-size: 10pt; } "
                     "QGroupBox#sGroupBox1::title { color: red; }"));
  for (const char* wide : {"sSpeedButton139", "sSpeedButton140"})
    sGroupBox1->findChild<QPushButton*>(wide)->setFixedWidth(kServiceButtonWidth);
}

void TForm5::sSpeedButton139Click() {
  RunVoReport(dm_, context_.messages, context_.desktop, context_.programFolder,
              profile_.ShortName());
}

void TForm5::AddRecord(const VoGrid& grid) {
  // The dialog is filled before it is shown, as it takes its mode, number and level from this
  // call.
  form6_.PrepareAdd(kVoGridQueries[GridIndex(grid)]);
  ShowInFront(form6_);
}

void TForm5::EditRecord(const VoGrid& grid) {
  const Query& rows = *dm_.VoGridQueries()[GridIndex(grid)];
  const std::string key = rows.FieldText(GridField::kKey);
  // Without a key there is no row to edit, and the dialog stays closed; its filter would otherwise
  // be "ID_Pokazat=" with nothing after it.
  if (key.empty()) return;
  form6_.PrepareEdit(kVoGridQueries[GridIndex(grid)], {key, rows.FieldText(VoGridField::kFkSpec),
                                                       rows.FieldText(GridField::kZnachenie)});
  ShowInFront(form6_);
}

void TForm5::DeleteRecord(const VoGrid& grid) {
  // The grid's query supplies the row, but the delete is aimed at the table TOsnPokaz_VPO, with
  // ID_Pokazat as the key between them.
  DeleteGridRow(context_.messages, dm_.TOsnPokaz_VPO, "ID_Pokazat",
                *dm_.VoGridQueries()[GridIndex(grid)]);
}

// Posting writes the whole row: what was typed into the other single values since the last
// save goes with it.
void TForm5::SaveSingleValue(const VoSingleValue& value) {
  const QString text = singleValues_[&value - kVoSingleValues]->text();
  // An empty field ends here, before the table is put into editing, so this button can replace a
  // value, say with "0", but not blank it.
  if (text.isEmpty()) {
    context_.messages.Information(kEmptyValue);
    return;
  }
  Dataset& table = dm_.TPokaz_VPO;
  // Created before Edit and alive until the function returns, so that it spans the whole change
  // including Post, as in the dialog's WriteRow.
  TableWrite write(table);
  table.Edit();
  table.SetFieldText(value.column, text.toStdString());
  table.Post();
}
