#include "dobred.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/tdm.h"
#include "spo/spo_grids.h"
#include "ui/form_context.h"
#include "ui/lookup_combo.h"
#include "ui/messages.h"
#include "ui/row_writes.h"
#include "ui/value_validator.h"
#include "ui/window_placement.h"
#include "ui/workbook_widgets.h"

namespace {
constexpr int kCodeWidth = 73;
constexpr int kNameWidth = 329;
constexpr const char* kIncomplete = "Введите все данные!!!";
constexpr const char* kSportsOnly =
    "Выберите профессию и специальность физкультурно-спортивной направленности";

}  // namespace

TForm3::TForm3(TDM& dm, const FormContext& context) : dm_(dm), context_(context) {
  setObjectName("Form3");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);

  sLabel1 = new QLabel(QStringLiteral("Код специальности"), this);
  sLabel1->setObjectName("sLabel1");
  sLabel1->setFont(TimesBold());
  sDBLookupComboBox1 = DialogLookup(dm_.DQ_Spec_sluj, "sDBLookupComboBox1", "ID_Progr_Podg",
                                    "Kod_Progr", kCodeWidth, this);
  sLabel2 = new QLabel(QStringLiteral("Специальность"), this);
  sLabel2->setObjectName("sLabel2");
  sDBLookupComboBox2 = DialogLookup(dm_.DQ_Spec_sluj, "sDBLookupComboBox2", "ID_Progr_Podg",
                                    "Name_Progr", kNameWidth, this);
  sLabel3 = new QLabel(QStringLiteral("Введите значение"), this);
  sLabel3->setObjectName("sLabel3");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setValidator(new ValueCharsValidator(Edit1));
  sBitBtn1 = DialogButton("sBitBtn1", "Сохранить", this);
  sBitBtn2 = DialogButton("sBitBtn2", "Отменить", this);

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
  WireValueDialog(
      *this, context_.messages, {sDBLookupComboBox1, sDBLookupComboBox2, Edit1, sBitBtn1, sBitBtn2},
      [this] { sDBLookupComboBox1Click(); }, [this] { sDBLookupComboBox2Click(); },
      [this] { sBitBtn1Click(); }, [this] { sBitBtn2Click(); });

  resize(700, 144);
  CentreOnScreen(*this);
}

void TForm3::sDBLookupComboBox1Click() {
  sDBLookupComboBox2->SetKeyValue(sDBLookupComboBox1->KeyValue());
}

void TForm3::sDBLookupComboBox2Click() {
  sDBLookupComboBox1->SetKeyValue(sDBLookupComboBox2->KeyValue());
}

void TForm3::sBitBtn1Click() {
  if (sDBLookupComboBox1->currentIndex() < 0 || Edit1->text().isEmpty()) {
    context_.messages.Information(kIncomplete);
    return;
  }
  const long long selector = KeyAsInteger(Edit5->text().toStdString());
  const bool sportsOnly = selector >= kFirstSportsSelector && selector <= kLastSportsSelector;
  if (sportsOnly && !sDBLookupComboBox1->currentText().startsWith(QStringLiteral("49"))) {
    context_.messages.Information(kSportsOnly);
  } else {
    if (Edit2->text() == "0") InsertRow();
    if (Edit2->text() == "1") UpdateRow();
    sBitBtn2Click();
  }
  dm_.SpoGridQueries().at(static_cast<size_t>(selector - 1))->Reopen();
}

void TForm3::InsertRow() {
  Dataset& table = dm_.TPokaz_Org;
  {
    TableWrite write(table);
    table.Insert();
    table.SetFieldText("FK_Org", dm_.TOrg.FieldText(3));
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
    TableWrite write(table, "ID_Pokazatel=" + editedRowKey_);
    table.Edit();
    table.SetFieldInt("FK_Spec", KeyAsInteger(sDBLookupComboBox1->KeyValue()));
    table.SetFieldText("Znachenie", Edit1->text().toStdString());
    table.Post();
  }
  table.Reopen();
}

void TForm3::sBitBtn2Click() {
  Edit1->clear();
  Edit2->clear();
  Edit4->clear();
  hide();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  if (!CancelOnEscape(*event, *sBitBtn2)) QDialog::keyPressEvent(event);
}
