#pragma once

#include <QWidget>

class TDM;
class TForm2;
class TForm4;
struct FormContext;

// The start window.
class TForm1 : public QWidget {
  Q_OBJECT
 public:
  TForm1(TDM& dm, TForm2& form2, TForm4& form4, const FormContext& context);

 private:
  TDM& dm_;
  TForm2& form2_;
  TForm4& form4_;
  const FormContext& context_;
};
