#pragma once

#include <vector>

#include "ui/workbook.h"

class DataEdit;
class QKeyEvent;
class QVBoxLayout;
class TDM;
class TForm6;
class OrganisationProfile;
struct FormContext;
struct VoGrid;
struct VoSingleValue;

// The ВО workbook: four grids per indicator given by speciality and level, the single values,
// the annexed forms and the service functions, on 19 tabs. Every member of a handler family
// below is one function bound to each member's buttons with that member's constants.
class TForm5 : public Workbook {
  Q_OBJECT
 public:
  TForm5(TDM& dm, TForm6& form6, const OrganisationProfile& profile, const FormContext& context);

  // "Добавить запись", "Редактировать запись", "Удалить запись" of a grid.
  void AddRecord(const VoGrid& grid);
  void EditRecord(const VoGrid& grid);
  void DeleteRecord(const VoGrid& grid);
  // The save button of a single value.
  void SaveSingleValue(const VoSingleValue& value);
  void sSpeedButton139Click() override;  // the Word report

 private:
  // The key filter of sDBEdit4 … sDBEdit8: true when the key passes.
  static bool sDBEdit4KeyPress(const QKeyEvent& key);
  void AddGrid(QVBoxLayout& layout, const VoGrid& grid);
  void AddSingleValue(QVBoxLayout& layout, const VoSingleValue& value);
  void StyleGroups();

  TForm6& form6_;
  std::vector<DataEdit*> singleValues_;  // as kVoSingleValues
};
