#pragma once

#include <QDialog>
#include <string>

class LookupCombo;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;
struct FormContext;

// The СПО value dialog: inserts or updates one Pokazateli_Org row for the grid that opened it.
// The workbook fills the hidden parameter fields before it shows the dialog.
class TForm3 : public QDialog {
  Q_OBJECT
 public:
  TForm3(TDM& dm, const FormContext& context);

  QLabel* sLabel1;
  LookupCombo* sDBLookupComboBox1;  // the programme by code: the chosen programme
  QLabel* sLabel2;
  LookupCombo* sDBLookupComboBox2;  // the programme by name
  QLabel* sLabel3;
  QLineEdit* Edit1;       // the value
  QPushButton* sBitBtn1;  // "Сохранить"
  QPushButton* sBitBtn2;  // "Отменить"

  QLineEdit* Edit2;  // mode: "0" insert, "1" update
  QLineEdit* Edit3;  // programme type, written into FK_Tip_Spec
  QLineEdit* Edit4;  // indicator number, written into FK_Nomer_Pokazat
  QLineEdit* Edit5;  // selector of the grid query to re-open
  QLabel* sLabel5;
  QLabel* Label1;
  QLabel* sLabel4;
  QLabel* Label2;

  // The ID_Pokazatel of the row an edit opened the dialog for; the update writes that row only.
  void SetEditedRowKey(const std::string& key) { editedRowKey_ = key; }
  const std::string& EditedRowKey() const { return editedRowKey_; }

  void sDBLookupComboBox1Click();
  void sDBLookupComboBox2Click();
  void sBitBtn1Click();  // save
  void sBitBtn2Click();  // cancel

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void InsertRow();
  void UpdateRow();

  TDM& dm_;
  const FormContext& context_;
  std::string editedRowKey_;
};
