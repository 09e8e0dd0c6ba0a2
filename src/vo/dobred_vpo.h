#pragma once

#include <optional>
#include <string>

#include "ui/value_dialog.h"

class TDM;
struct FormContext;
struct VoGridQuery;

// The ВО value dialog: inserts or updates one OSnPokazVPO row, for the speciality chosen, for the
// grid that opened it.
class TForm6 : public ValueDialog {
  Q_OBJECT
 public:
  TForm6(TDM& dm, const FormContext& context);

  // Before the dialog is shown for a grid's "Добавить запись" or "Редактировать запись" of `row`,
  // `grid` being the grid's query: sets the hidden fields, lists the specialities of its level,
  // sets the caption.
  void PrepareAdd(const VoGridQuery& grid);
  void PrepareEdit(const VoGridQuery& grid, const EditedRow& row);

  QLabel* Label1;
  QLineEdit* Edit2;  // the organisation's INN, written into FK_Org
  QLabel* Label2;
  QLineEdit* Edit3;  // the indicator number with level, written into FK_Nomer_Pokazatel
  QLabel* Label3;
  QLineEdit* Edit4;  // the level, written into FK_Uroven
  QLabel* Label4;
  QLineEdit* Edit5;  // the ID_Pokazat of the row an edit opened the dialog for
  QLineEdit* Edit6;  // mode: "0" insert, "1" update

  void sBitBtn1Click() override;
  void sBitBtn2Click() override;  // re-opens the grid query of Edit3, clears and hides

 private:
  void LoadSpecialities(int level);
  void SetGridParameters(const VoGridQuery& grid);
  void WriteRow(const std::optional<std::string>& filter);
  void SetRowFields();

  TDM& dm_;
  const FormContext& context_;
};
