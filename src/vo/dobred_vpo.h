#pragma once

#include <QDialog>
#include <optional>
#include <string>

class LookupCombo;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;
struct FormContext;

// The ВО value dialog: inserts or updates one OSnPokazVPO row for the grid that opened it. The
// workbook fills the hidden parameter fields before it shows the dialog.
class TForm6 : public QDialog {
  Q_OBJECT
 public:
  TForm6(TDM& dm, const FormContext& context);

  QLabel* sLabel1;
  LookupCombo* sDBLookupComboBox1;  // the speciality by code: the chosen speciality
  QLabel* sLabel2;
  LookupCombo* sDBLookupComboBox2;  // the speciality by name
  QLabel* sLabel3;
  QLineEdit* Edit1;       // the value
  QPushButton* sBitBtn1;  // "Сохранить"
  QPushButton* sBitBtn2;  // "Отменить"

  QLabel* Label1;
  QLineEdit* Edit2;  // the organisation's INN, written into FK_Org
  QLabel* Label2;
  QLineEdit* Edit3;  // the indicator number with level, written into FK_Nomer_Pokazatel
  QLabel* Label3;
  QLineEdit* Edit4;  // the level, written into FK_Uroven
  QLabel* Label4;
  QLineEdit* Edit5;  // the ID_Pokazat of the row an edit opened the dialog for
  QLineEdit* Edit6;  // mode: "0" insert, "1" update

  void sDBLookupComboBox1Click();
  void sDBLookupComboBox2Click();
  void sBitBtn1Click();  // save
  void sBitBtn2Click();  // cancel: re-opens the grid query of Edit3, clears and hides

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void WriteRow(const std::optional<std::string>& filter);
  void SetRowFields();

  TDM& dm_;
  const FormContext& context_;
};
