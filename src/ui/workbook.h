#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ui/workbook_pages.h"

class Messages;
class OrganisationProfile;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class TDM;
struct AnnexedForm;
struct FormContext;

// A side's steps behind the buttons both workbooks share.
struct WorkbookSide {
  const char* AnnexedForm::*annexedTemplate;  // the side's template of each annexed form
  void (*runExport)(TDM& dm, Messages& messages, const std::string& programFolder,
                    const std::string& folder, const std::string& inn, const std::string& headName);
};

// What both workbooks share: the page control sPageControl1 with their tabs, the group
// "Приложения" sGroupBox2, the group "Сервисные функции" sGroupBox1 with the export folder sEdit1,
// and what the buttons of the two groups run. A side adds its grids and single values.
class Workbook : public QWidget {
  Q_OBJECT
 public:
  QTabWidget* sPageControl1 = nullptr;
  QGroupBox* sGroupBox2 = nullptr;  // "Приложения"
  QGroupBox* sGroupBox1 = nullptr;  // "Сервисные функции"
  QLineEdit* sEdit1 = nullptr;      // the export folder

  // The buttons of "Приложения" and "Сервисные функции".
  void OpenAnnexed(const AnnexedForm& form);
  virtual void sSpeedButton139Click() = 0;  // the Word report
  void sButton1Click();                     // the export folder
  void sSpeedButton140Click();              // the export

 protected:
  Workbook(TDM& dm, const OrganisationProfile& profile, const FormContext& context,
           const WorkbookSide& side);

  // Lays the side's tabs onto the form (AddWorkbookPages): the grids and single values by the
  // side's builders, the two groups by the workbook itself.
  void AddPages(const TabSheet* sheets, std::size_t sheetCount, const TabItem* items,
                std::size_t itemCount,
                std::function<void(QVBoxLayout& content, const TabItem& item)> grid,
                std::function<void(QVBoxLayout& content, int number)> singleValue);

  TDM& dm_;
  const OrganisationProfile& profile_;
  const FormContext& context_;

 private:
  void AddAnnexedForms(QVBoxLayout& layout);
  void AddServiceFunctions(QVBoxLayout& layout);

  const WorkbookSide side_;
};
