/*
 * Writes one indicator value, as a new row or over an existing one, and refreshes the grid that
 * asked for it. PrepareAdd or PrepareEdit has to run before the dialog is shown: they load the
 * programme list and leave the mode and the grid's selector in hidden edits. sBitBtn1Click reads
 * these back, checks the input, calls InsertRow or UpdateRow on TPokaz_Org, closes the dialog and
 * re-opens the grid's query.
 */
#include "spo/dobred.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/field_positions.h"
#include "data/row_writes.h"
#include "data/tdm.h"
#include "services/form_context.h"
#include "services/messages.h"
#include "spo/spo_grids.h"
#include "ui/lookup_combo.h"
#include "ui/window_placement.h"

namespace {
constexpr const char* kIncomplete = "Введите все данные!!!";
constexpr const char* kSportsOnly =
    "Выберите профессию и специальность физкультурно-спортивной направленности";

}  // namespace

TForm3::TForm3(TDM& dm, const FormContext& context)
    : ValueDialog(context.messages,
                  {"Form3", dm.DQ_Spec_sluj, "ID_Progr_Podg", "Kod_Progr", "Name_Progr", {}}),
      dm_(dm),
      context_(context) {
  sLabel5 = HiddenLabel("sLabel5", "доб/ред", this);
  Edit2 = HiddenField("Edit2", this);
  Label1 = HiddenLabel("Label1", "Тип программы (служ/спец))", this);
  Edit3 = HiddenField("Edit3", this);
  sLabel4 = HiddenLabel("sLabel4", "номер показателя", this);
  Edit4 = HiddenField("Edit4", this);
  Label2 = HiddenLabel("Label2", "Имя запроса", this);
  Edit5 = HiddenField("Edit5", this);

  auto* fields = new QGridLayout;
  fields->addWidget(sLabel1, 0, 0);
  fields->addWidget(sDBLookupComboBox1, 1, 0);
  fields->addWidget(sLabel2, 0, 1);
  fields->addWidget(sDBLookupComboBox2, 1, 1);
  fields->addWidget(sLabel3, 0, 2);
  fields->addWidget(Edit1, 1, 2);
  fields->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(sBitBtn1);
  buttons->addWidget(sBitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addStretch();
  layout->addLayout(buttons);

  resize(700, 144);
  CentreOnScreen(*this);
}

// Q_Spec_sluj holds the programme type alone on its line 3.
void TForm3::LoadProgrammes(int type) {
  ReopenWithSqlLine(dm_.Q_Spec_sluj, 3, std::to_string(type));
}

void TForm3::PrepareAdd(const SpoGrid& grid) {
  const SpoGridQuery& query = grid.Query();
  LoadProgrammes(query.type);
  Edit4->setText(QString::fromUtf8(query.indicator));
  Edit3->setText(QString::number(query.type));
  setWindowTitle(QStringLiteral("Добавить запись"));
  Edit2->setText(QStringLiteral("0"));
  Edit5->setText(QString::number(grid.selector));
}

// Leaves Edit3 and Edit4 alone, because UpdateRow writes neither the programme type nor the
// indicator number.
void TForm3::PrepareEdit(const SpoGrid& grid, const EditedRow& row) {
  LoadProgrammes(grid.Query().type);
  setWindowTitle(QStringLiteral("Редактировать запись"));
  Edit2->setText(QStringLiteral("1"));
  SetEditedRowKey(row.key);
  // The list must be loaded by now for the key to be found in it. The trip through an integer
  // gives the key in plain decimal form.
  sDBLookupComboBox1->SetKeyValue(std::to_string(KeyAsInteger(row.entry)));
  // Runs the click handler as if the user had picked the programme. Edit1 is filled after it, so
  // the row's stored value is what ends up on screen.
  sDBLookupComboBox1Click();
  Edit1->setText(QString::fromStdString(row.value));
  Edit5->setText(QString::number(grid.selector));
}

void TForm3::sBitBtn1Click() {
  // Incomplete input leaves the dialog open with nothing written and no query re-opened.
  if (sDBLookupComboBox1->currentIndex() < 0 || Edit1->text().isEmpty()) {
    context_.messages.Information(kIncomplete);
    return;
  }
  const long long selector = KeyAsInteger(Edit5->text().toStdString());
  const bool sportsOnly = selector >= kFirstSportsSelector && selector <= kLastSportsSelector;
  // For selectors 15 to 20 the programme's text must begin with 49: "49.02.01" passes, "44.02.01"
  // is refused and the dialog stays open for another choice.
  if (sportsOnly && !sDBLookupComboBox1->currentText().startsWith(QStringLiteral("49"))) {
    context_.messages.Information(kSportsOnly);
  } else {
    // Both tests must come before sBitBtn2Click, which empties the mode in Edit2 and the indicator
    // number in Edit4 that InsertRow needs.
    if (Edit2->text() == "0") InsertRow();
    if (Edit2->text() == "1") UpdateRow();
    sBitBtn2Click();
  }
  // Selectors count from 1 and the queries from 0, so selector 15 re-opens element 14. This runs
  // after a refused sports choice too.
  dm_.SpoGridQueries().at(static_cast<size_t>(selector - 1))->Reopen();
}

void TForm3::InsertRow() {
  Dataset& table = dm_.TPokaz_Org;
  {
    // The inner block ends the life of `write` before the table is re-opened below.
    TableWrite write(table);
    table.Insert();
    table.SetFieldText("FK_Org", dm_.TOrg.FieldText(OrganisationField::kInn));
    table.SetFieldText("FK_Nomer_Pokazat", Edit4->text().toStdString());
    table.SetFieldInt("FK_Spec", KeyAsInteger(sDBLookupComboBox1->KeyValue()));
    table.SetFieldText("Znachenie", Edit1->text().toStdString());
    table.SetFieldText("God_Ycheta", "2018");
    table.SetFieldText("FK_Tip_Spec", Edit3->text().toStdString());
    table.Post();
  }
  table.Reopen();
}

void TForm3::UpdateRow() {
  Dataset& table = dm_.TPokaz_Org;
  {
    // The condition narrows the write to the row whose key PrepareEdit stored; without it Edit
    // would not be tied to the chosen record.
    TableWrite write(table, "ID_Pokazatel=" + editedRowKey_);
    table.Edit();
    table.SetFieldInt("FK_Spec", KeyAsInteger(sDBLookupComboBox1->KeyValue()));
    table.SetFieldText("Znachenie", Edit1->text().toStdString());
    table.Post();
  }
  table.Reopen();
}

// Serves both as cancel and as the last step of a save. Emptying Edit2 leaves no mode set, so
// neither write can run until a Prepare method sets one again.
void TForm3::sBitBtn2Click() {
  Edit1->clear();
  Edit2->clear();
  Edit4->clear();
  hide();
}
