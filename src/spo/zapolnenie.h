#pragma once

#include <vector>

#include "ui/workbook.h"

class DataEdit;
class DataGrid;
class QVBoxLayout;
class TDM;
class TForm3;
class OrganisationProfile;
struct FormContext;
struct SpoGrid;
struct SpoSingleValue;
struct TabItem;

// The СПО workbook: one grid per indicator and programme type, the single values, the annexed
// forms and the service functions, on 17 tabs. Every member of a handler family below is one
// function bound to each member's buttons with that member's constants.
class TForm2 : public Workbook {
  Q_OBJECT
 public:
  TForm2(TDM& dm, TForm3& form3, const OrganisationProfile& profile, const FormContext& context);

  // Whether an organisation is recorded: enables or disables the 16 data tabs sTabSheet2 …
  // sTabSheet17 (sTabSheet1 is never touched), shows or hides the group "Приложения".
  void SetOrganisationRecorded(bool recorded);
  bool DataTabEnabled(int sheetNumber) const;  // by the number in the sheet's name

  DataEdit* sDBEdit1 = nullptr;  // 10.1
  DataEdit* sDBEdit2 = nullptr;  // 10.2
  DataEdit* sDBEdit3 = nullptr;  // 11.2

  // "Добавить запись", "Редактировать запись", "Удалить запись" of a grid.
  void AddRecord(const SpoGrid& grid);
  void EditRecord(const SpoGrid& grid);
  void DeleteRecord(const SpoGrid& grid);
  // "Сохранить показатель" of a single value.
  void SaveSingleValue(const SpoSingleValue& value);
  void sSpeedButton139Click() override;  // the Word report

 private:
  void AddGrid(QVBoxLayout& layout, const TabItem& item);
  void AddSingleValue(QVBoxLayout& layout, const SpoSingleValue& value);

  TForm3& form3_;
  std::vector<DataGrid*> grids_;         // by selector - 1
  std::vector<DataEdit*> singleValues_;  // as kSpoSingleValues
};
