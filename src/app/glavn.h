#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class TDM;
class TForm4;
struct FormContext;

// The start window: opens the database when first shown, then leads to the profile or ends
// the program. The profile is asked for only when it is to be shown.
class TForm1 : public QWidget {
  Q_OBJECT
 public:
  TForm1(TDM& dm, std::function<TForm4&()> profile, const FormContext& context);

  QLabel* sLabel1;
  QPushButton* sButton1;
  QPushButton* sButton2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void sButton1Click();
  void sButton2Click();

  TDM& dm_;
  std::function<TForm4&()> profile_;
  const FormContext& context_;
  bool shown_ = false;
};
