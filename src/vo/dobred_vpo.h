#pragma once

#include <QWidget>

class TDM;
struct FormContext;

// The ВО value dialog.
class TForm6 : public QWidget {
  Q_OBJECT
 public:
  TForm6(TDM& dm, const FormContext& context);

 private:
  TDM& dm_;
  const FormContext& context_;
};
