/*
 * Reuses one dialog for every row it adds or edits, and carries what it is about to write in
 * hidden line edits. A Prepare call fills these and the speciality list, the save handler reads
 * them back to post one row to TOsnPokaz_VPO, and the closing handler re-opens the matching grid
 * query, clears fields and hides the dialog. Closing empties the organisation, number and level,
 * so a Prepare call has to come before each showing.
 */
#include "vo/dobred_vpo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "data/field_positions.h"
#include "data/row_writes.h"
#include "data/tdm.h"
#include "services/form_context.h"
#include "ui/lookup_combo.h"
#include "ui/window_placement.h"
#include "ui/workbook_widgets.h"
#include "vo/vo_grids.h"

namespace {
constexpr int kValueWidth = 529;
constexpr int kButtonWidth = 321;

// A hidden parameter field starts with its own name as its text.
QLineEdit* Parameter(const char* name, QWidget* parent) {
  QLineEdit* field = HiddenField(name, parent);
  field->setText(QString::fromUtf8(name));
  return field;
}
}  // namespace

TForm6::TForm6(TDM& dm, const FormContext& context)
    : ValueDialog(context.messages,
                  {"Form6", dm.DQVSpec, "ID_SpecVPO", "ID_SpecVPO", "Name_specVPO", SansSerif8()}),
      dm_(dm),
      context_(context) {
  for (QLabel* label : {sLabel2, sLabel3}) label->setFont(TimesBold());
  Edit1->setFixedWidth(kValueWidth);
  for (QPushButton* button : {sBitBtn1, sBitBtn2}) button->setFixedWidth(kButtonWidth);

  Label1 = HiddenLabel("Label1", "ИНН", this);
  // Until a Prepare call overwrites it, Edit6 reads "Edit6", which is neither mode, so a save
  // would write nothing.
  Edit2 = Parameter("Edit2", this);
  Label2 = HiddenLabel("Label2", "№ показат", this);
  Edit3 = Parameter("Edit3", this);
  Label3 = HiddenLabel("Label3", "Уровень", this);
  Edit4 = Parameter("Edit4", this);
  Label4 = HiddenLabel("Label4", "ID pokazat", this);
  Edit5 = Parameter("Edit5", this);
  Edit6 = Parameter("Edit6", this);

  auto* speciality = new QHBoxLayout;
  for (QWidget* widget :
       std::initializer_list<QWidget*>{sLabel1, sDBLookupComboBox1, sLabel2, sDBLookupComboBox2})
    speciality->addWidget(widget);
  speciality->addStretch();
  auto* value = new QHBoxLayout;
  value->addWidget(sLabel3);
  value->addWidget(Edit1);
  value->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sBitBtn1);
  buttons->addWidget(sBitBtn2);
  buttons->addStretch();
  // Built on the dialog itself, this layout becomes the dialog's own, and adding the three rows to
  // it makes their widgets the dialog's children.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(speciality);
  layout->addLayout(value);
  layout->addLayout(buttons);

  resize(702, 147);
  CentreOnScreen(*this);
}

// QVSpec holds the level alone on its line 3.
void TForm6::LoadSpecialities(int level) {
  ReopenWithSqlLine(dm_.QVSpec, 3, std::to_string(level));
}

// The organisation's INN, the grid's indicator number and its level.
void TForm6::SetGridParameters(const VoGridQuery& grid) {
  Edit2->setText(QString::fromStdString(dm_.TOrg.FieldText(OrganisationField::kInn)));
  // For indicator "2.1" at level 3 this is "2.1.3", the text that sBitBtn2Click later compares to
  // find the grid again.
  Edit3->setText(QString::fromStdString(grid.Number()));
  Edit4->setText(QString::number(grid.level));
}

// Edit5 may still hold the key of an earlier edit; in mode "0" it is not read.
void TForm6::PrepareAdd(const VoGridQuery& grid) {
  Edit6->setText(QStringLiteral("0"));
  LoadSpecialities(grid.level);
  SetGridParameters(grid);
  setWindowTitle(QStringLiteral("Добавить запись"));
}

void TForm6::PrepareEdit(const VoGridQuery& grid, const EditedRow& row) {
  Edit6->setText(QStringLiteral("1"));
  SetGridParameters(grid);
  Edit5->setText(QString::fromStdString(row.key));
  Edit1->setText(QString::fromStdString(row.value));
  // The list is re-opened for the grid's level before the key is set, so that the key meets that
  // level's specialities. The click handler is then called directly, since here no user makes the
  // choice.
  LoadSpecialities(grid.level);
  sDBLookupComboBox1->SetKeyValue(row.entry);
  sDBLookupComboBox1Click();
  setWindowTitle(QStringLiteral("Редактировать запись"));
}

// Nothing to save ends the handler without a word.
void TForm6::sBitBtn1Click() {
  if (sDBLookupComboBox1->currentText().isEmpty() || Edit1->text().isEmpty()) return;
  // WriteRow ends in sBitBtn2Click, which leaves Edit6 alone, so after an insert the second test
  // still sees "0" and does not write again. In mode "1" a key of 17 gives the filter
  // "ID_Pokazat=17".
  if (Edit6->text() == "0") WriteRow(std::nullopt);
  if (Edit6->text() == "1") WriteRow("ID_Pokazat=" + Edit5->text().toStdString());
}

// An insert, or with `filter` an update of the row it finds; a row deleted meanwhile is reported
// rather than written anew.
void TForm6::WriteRow(const std::optional<std::string>& filter) {
  Dataset& table = dm_.TOsnPokaz_VPO;
  {
    // Held in an optional because the two modes construct it differently, yet it has to last
    // through Post. The block ends it before the table is re-opened.
    std::optional<TableWrite> write;
    if (filter) {
      write.emplace(table, *filter);
      table.Edit();
    } else {
      write.emplace(table);
      table.Insert();
    }
    SetRowFields();
    // An exception from here skips the closing below, so the dialog stays open with its input.
    table.Post();
  }
  table.Reopen();
  sBitBtn2Click();
}

void TForm6::SetRowFields() {
  Dataset& table = dm_.TOsnPokaz_VPO;
  table.SetFieldText("FK_Org", Edit2->text().toStdString());
  table.SetFieldText("FK_Spec", sDBLookupComboBox1->currentText().toStdString());
  table.SetFieldInt("FK_Uroven", KeyAsInteger(Edit4->text().toStdString()));
  table.SetFieldText("FK_Nomer_Pokazatel", Edit3->text().toStdString());
  table.SetFieldText("Znachenie", Edit1->text().toStdString());
}

void TForm6::sBitBtn2Click() {
  // Taken before the fields are cleared, as Edit3 is among them. One index serves both the query
  // descriptions and the live queries, so their order has to agree.
  const std::string number = Edit3->text().toStdString();
  for (int i = 0; i < kVoGridCount; ++i)
    if (kVoGridQueries[i].Number() == number) dm_.VoGridQueries()[i]->Reopen();
  for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) field->clear();
  hide();
}
