#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;
class TDM;
class TForm3;
class OrganisationProfile;
struct FormContext;

// The СПО workbook.
class TForm2 : public QWidget {
  Q_OBJECT
 public:
  TForm2(TDM& dm, TForm3& form3, const OrganisationProfile& profile, const FormContext& context);

  // Enables or disables the 16 data tabs sTabSheet2 … sTabSheet17 (sTabSheet1 is never touched).
  void SetDataTabsEnabled(bool enabled);
  bool DataTabEnabled(int sheetNumber) const;  // by the number in the sheet's name

  QTabWidget* sPageControl1;
  QGroupBox* sGroupBox2;

 private:
  TDM& dm_;
  TForm3& form3_;
  const OrganisationProfile& profile_;
  const FormContext& context_;
};
