#pragma once

#include <QWidget>

#include "ui/organisation_profile.h"

class TDM;
class TForm2;
class TForm5;
struct FormContext;

// The organisation profile.
class TForm4 : public QWidget, public OrganisationProfile {
  Q_OBJECT
 public:
  TForm4(TDM& dm, TForm2& form2, TForm5& form5, const FormContext& context);

  std::string ShortName() const override;
  std::string Inn() const override;
  std::string HeadName() const override;

 private:
  TDM& dm_;
  TForm2& form2_;
  TForm5& form5_;
  const FormContext& context_;
};
