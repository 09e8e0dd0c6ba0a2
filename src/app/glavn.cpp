#include "glavn.h"

TForm1::TForm1(TDM& dm, TForm2& form2, TForm4& form4, const FormContext& context)
    : dm_(dm), form2_(form2), form4_(form4), context_(context) {
  setObjectName("Form1");
}
