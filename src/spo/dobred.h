#pragma once

#include <string>

#include "ui/value_dialog.h"

class TDM;
struct FormContext;
struct SpoGrid;

// The СПО value dialog: inserts or updates one Pokazateli_Org row, for the programme chosen, for
// the grid that opened it.
class TForm3 : public ValueDialog {
  Q_OBJECT
 public:
  TForm3(TDM& dm, const FormContext& context);

  // Before the dialog is shown for a grid's "Добавить запись" or "Редактировать запись" of `row`:
  // lists the programmes of the grid's type, sets the caption and the hidden fields.
  void PrepareAdd(const SpoGrid& grid);
  void PrepareEdit(const SpoGrid& grid, const EditedRow& row);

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

  void sBitBtn1Click() override;
  void sBitBtn2Click() override;

 private:
  void LoadProgrammes(int type);
  void InsertRow();
  void UpdateRow();

  TDM& dm_;
  const FormContext& context_;
  std::string editedRowKey_;
};
