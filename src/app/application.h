#pragma once

#include "app/dobredspec.h"
#include "app/glavn.h"
#include "data/tdm.h"
#include "services/form_context.h"
#include "spo/dobred.h"
#include "spo/zapolnenie.h"
#include "vo/dobred_vpo.h"
#include "vo/zapolnenie_vpo.h"

// The seven instances, created in this order and kept until the end; tests make their own.
class KvotarApplication {
 public:
  explicit KvotarApplication(FormContext context);

  FormContext Context;
  TForm1 Form1;
  TDM DM;
  TForm2 Form2;
  TForm3 Form3;
  TForm4 Form4;
  TForm5 Form5;
  TForm6 Form6;
};
