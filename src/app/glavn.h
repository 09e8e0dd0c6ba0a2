#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TDM;
class TForm4;
struct FormContext;

// The start window: opens the database when first shown, then leads to the profile or ends
// the program.
class TForm1 : public QWidget {
  Q_OBJECT
 public:
  TForm1(TDM& dm, TForm4& form4, const FormContext& context);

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
  TForm4& form4_;
  const FormContext& context_;
  bool shown_ = false;
};
