#pragma once

#include <memory>

#include "app/dobredspec.h"
#include "app/glavn.h"
#include "data/tdm.h"
#include "services/form_context.h"
#include "spo/dobred.h"
#include "spo/zapolnenie.h"
#include "vo/dobred_vpo.h"
#include "vo/zapolnenie_vpo.h"

// The seven instances, created in this order and kept until the end; tests make their own.
// Form1 and DM come first; Form2 … Form6 follow once the start window has been drawn, so that
// the start window does not wait for windows the user has not opened. Whatever reaches one of
// them earlier has all five made there and then.
class KvotarApplication {
 public:
  explicit KvotarApplication(FormContext context);
  ~KvotarApplication();

  // Shows the start window, as the message loop shows the main form.
  void Start();

  TForm2& Form2();
  TForm3& Form3();
  TForm4& Form4();
  TForm5& Form5();
  TForm6& Form6();

  FormContext Context;
  TForm1 Form1;
  TDM DM;

 private:
  struct LaterForms;
  LaterForms& Later();

  std::unique_ptr<LaterForms> later_;
};
