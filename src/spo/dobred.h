#pragma once

#include <QWidget>

class TDM;
struct FormContext;

// The СПО value dialog.
class TForm3 : public QWidget {
  Q_OBJECT
 public:
  TForm3(TDM& dm, const FormContext& context);

 private:
  TDM& dm_;
  const FormContext& context_;
};
