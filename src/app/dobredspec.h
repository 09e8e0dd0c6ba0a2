#pragma once

#include <QWidget>

#include "services/organisation_profile.h"

class InnEdit;
class QLineEdit;
class QPushButton;
class TDM;
class TForm2;
class TForm5;
struct FormContext;
struct OrganisationTexts;

// The save button's caption is the profile's mode.
inline constexpr char kSaveNewCaption[] = "Сохранить данные";
inline constexpr char kSaveChangesCaption[] = "Сохранить изменения";

// The organisation profile; closing it ends the program.
class TForm4 : public QWidget, public OrganisationProfile {
  Q_OBJECT
 public:
  TForm4(TDM& dm, TForm2& form2, TForm5& form5, const FormContext& context);

  std::string ShortName() const override;
  std::string Inn() const override;
  std::string HeadName() const override;

  // Before the profile is shown: the recorded organisation's texts, or empty fields (the short
  // name is left as it stands) when none is recorded; either sets the mode to match.
  void ShowOrganisation(const OrganisationTexts& texts);
  void ClearOrganisation();

  QLineEdit* Edit1;  // name
  QLineEdit* Edit2;  // head's name
  InnEdit* MaskEdit1;
  QLineEdit* Edit3;   // address
  QLineEdit* sEdit2;  // short name
  QPushButton* sBitBtn1;
  QPushButton* sBitBtn2;
  QPushButton* sBitBtn3;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  // Whether an organisation is recorded: the mode caption, the СПО workbook's data tabs and
  // group "Приложения", and the buttons "СПО" and "ВО".
  void SetOrganisationRecorded(bool recorded);
  void sBitBtn1Click();
  void sBitBtn2Click();
  void sBitBtn3Click();
  OrganisationTexts Texts() const;

  TDM& dm_;
  TForm2& form2_;
  TForm5& form5_;
  const FormContext& context_;
  bool placed_ = false;
};
