#pragma once

#include <QWidget>

class TDM;
class TForm6;
class OrganisationProfile;
struct FormContext;

// The ВО workbook.
class TForm5 : public QWidget {
  Q_OBJECT
 public:
  TForm5(TDM& dm, TForm6& form6, const OrganisationProfile& profile, const FormContext& context);

 private:
  TDM& dm_;
  TForm6& form6_;
  const OrganisationProfile& profile_;
  const FormContext& context_;
};
