/*
 * Builds the СПО workbook window from constant tables and carries out its grid and single-value
 * actions. The constructor sizes the two widget lists, then AddPages calls back into AddGrid and
 * AddSingleValue, which store each widget at the index of its table entry. The handlers use that
 * same index to get from an entry to its widget and query. Adding and editing go through the
 * shared dialog form3_, while deleting and saving a single value work on the tables from here.
 */
#include "spo/zapolnenie.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/field_positions.h"
#include "data/row_writes.h"
#include "data/tdm.h"
#include "services/annexed_forms.h"
#include "services/form_context.h"
#include "services/messages.h"
#include "services/organisation_profile.h"
#include "spo/dobred.h"
#include "spo/spo_export.h"
#include "spo/spo_grids.h"
#include "spo/spo_tabs.h"
#include "spo_report/spo_report.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/grid_row_delete.h"
#include "ui/window_placement.h"
#include "ui/workbook_pages.h"
#include "ui/workbook_widgets.h"

namespace {
constexpr int kGridWidth = 721;
constexpr int kGridHeight = 89;
constexpr int kHiddenWidth = 64;

constexpr const char* kEmptyValue = "Нельзя сохранять пустой параметр!";

std::vector<GridColumn> GridColumns(const char* unit) {
  const auto hidden = [](const char* field) {
    return GridColumn{field, QString::fromUtf8(field), kHiddenWidth, true};
  };
  // ID_Pokazatel has to stay the first column: EditRecord reads the row key as column 0, hidden or
  // not.
  return {hidden("ID_Pokazatel"),
          hidden("FK_Org"),
          hidden("FK_Nomer_Pokazat"),
          hidden("FK_Spec"),
          {"Kod_Progr", QStringLiteral("Код специальности"), 120, false},
          {"Name_Progr", QStringLiteral("Название программы подготовки"), 400, false},
          {"Znachenie", QStringLiteral("Значение показателя (") + QString::fromUtf8(unit) + ")",
           150, false},
          hidden("God_Ycheta")};
}

// What sets this workbook apart for the base class: which template of an annexed form it takes,
// and which function does its export.
const WorkbookSide kSpoSide{&AnnexedForm::spoTemplate, RunSpoExport};
}  // namespace

TForm2::TForm2(TDM& dm, TForm3& form3, const OrganisationProfile& profile,
               const FormContext& context)
    : Workbook(dm, profile, context, kSpoSide), form3_(form3) {
  setObjectName("Form2");
  setWindowTitle("Заполнение данных по форме IV.6а (Контрольные цифры приема) СПО");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Must precede AddPages, whose callbacks assign into these vectors by index and never grow them.
  grids_.resize(kSpoGridCount);
  singleValues_.resize(std::size(kSpoSingleValues));

  AddPages(
      kTabSheets, std::size(kTabSheets), kTabItems, static_cast<size_t>(kTabItemCount),
      [this](QVBoxLayout& content, const TabItem& item) { AddGrid(content, item); },
      [this](QVBoxLayout& content, int number) {
        // Here the number is a zero-based index, unlike a grid item's number, which AddGrid treats
        // as a selector counted from 1.
        AddSingleValue(content, kSpoSingleValues[number]);
      });
  // The named pointers can be taken only now; before AddPages the elements are still null.
  sDBEdit1 = singleValues_[0];
  sDBEdit2 = singleValues_[1];
  sDBEdit3 = singleValues_[2];

  resize(813, 776);
  CentreOnScreen(*this);
}

void TForm2::AddGrid(QVBoxLayout& layout, const TabItem& item) {
  const SpoGrid& grid = kSpoGrids[item.number - 1];
  const SpoGridQuery& query = grid.Query();
  // An item without its own text gets the label of its programme type: type 1 takes element 0,
  // type 2 element 1.
  const char* label = item.text ? item.text : kProgrammeTypeLabels[query.type - 1];
  // The data source is named after the query with a "D" in front, so QR1_1 is shown through
  // DQR1_1. The handlers may keep a reference to `grid` because it is an element of the constant
  // table kSpoGrids, which outlives the window.
  grids_[grid.selector - 1] = AddGridBlock(
      layout, context_.messages, dm_.dataSource(std::string("D") + query.name),
      GridColumns(grid.unit),
      {label, grid.grid, QSize(kGridWidth, kGridHeight), grid.add, grid.edit, grid.remove},
      [this, &grid] { AddRecord(grid); }, [this, &grid] { EditRecord(grid); },
      [this, &grid] { DeleteRecord(grid); });
}

void TForm2::AddSingleValue(QVBoxLayout& layout, const SpoSingleValue& value) {
  auto* field =
      new DataEdit(context_.messages, dm_.dataSource(std::string("D") + value.Query().name),
                   "Znachenie", layout.parentWidget());
  field->setObjectName(Numbered("sDBEdit", value.edit));
  // The index is the entry's distance from the start of the array, so `value` must be an element
  // of kSpoSingleValues itself; a copy would give a meaningless index. SaveSingleValue relies on
  // the same rule.
  singleValues_[&value - kSpoSingleValues] = field;
  AddSingleValueRow(layout, context_.messages, value.label, field, value.save,
                    "Сохранить показатель", [this, &value] { SaveSingleValue(value); });
}

void TForm2::sSpeedButton139Click() {
  SpoSingleValueTexts texts;
  // Takes the texts as they stand in the fields, so a value typed but not yet saved goes into the
  // report.
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = singleValues_[i]->text().toStdString();
  RunSpoReport(dm_, context_.messages, context_.desktop, context_.programFolder,
               profile_.ShortName(), texts);
}

void TForm2::SetOrganisationRecorded(bool recorded) {
  for (int i = 0; i < sPageControl1->count(); ++i) {
    // Compared by object name and not by position, so the exception holds wherever the sheet
    // stands in screen order.
    if (sPageControl1->widget(i)->objectName() != "sTabSheet1")
      sPageControl1->setTabEnabled(i, recorded);
  }
  sGroupBox2->setVisible(recorded);
}

bool TForm2::DataTabEnabled(int sheetNumber) const {
  auto* page = sPageControl1->findChild<QWidget*>(Numbered("sTabSheet", sheetNumber));
  // A number with no matching sheet gives false.
  return page && sPageControl1->isTabEnabled(sPageControl1->indexOf(page));
}

void TForm2::AddRecord(const SpoGrid& grid) {
  form3_.PrepareAdd(grid);
  ShowInFront(form3_);
}

void TForm2::EditRecord(const SpoGrid& grid) {
  // An empty key means there is no row to edit, and the dialog is not opened.
  const std::string key = grids_[grid.selector - 1]->ColumnText(0);
  if (key.empty()) return;
  const Query& rows = *dm_.SpoGridQueries()[grid.selector - 1];
  // The key comes from the grid, the programme and the value from the current record of the query
  // behind it.
  form3_.PrepareEdit(
      grid, {key, rows.FieldText(SpoGridField::kFkSpec), rows.FieldText(GridField::kZnachenie)});
  ShowInFront(form3_);
}

void TForm2::DeleteRecord(const SpoGrid& grid) {
  DeleteGridRow(context_.messages, dm_.TPokaz_Org, "ID_Pokazatel",
                *dm_.SpoGridQueries()[grid.selector - 1]);
}

// Overwrites the stored value of one indicator; it edits a row and never inserts one. An empty
// text is refused before the table is touched.
void TForm2::SaveSingleValue(const SpoSingleValue& value) {
  const std::string text = singleValues_[&value - kSpoSingleValues]->text().toStdString();
  if (text.empty()) {
    context_.messages.Information(kEmptyValue);
    return;
  }
  Dataset& table = dm_.TDop_Pokaz;
  {
    // For indicator 10.1 the condition reads FK_Nomer_Pokazat=10.1. The block ends the write
    // before the table is re-opened.
    TableWrite write(table, std::string("FK_Nomer_Pokazat=") + value.Query().indicator);
    table.Edit();
    table.SetFieldText("Znachenie", text);
    table.Post();
  }
  table.Reopen();
  // The field shows this query and not the table, so it needs its own re-opening to pick up the
  // new value.
  dm_.query(value.Query().name).Reopen();
}
