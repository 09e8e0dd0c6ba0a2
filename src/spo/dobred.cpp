#include "dobred.h"

TForm3::TForm3(TDM& dm, const FormContext& context) : dm_(dm), context_(context) {
  setObjectName("Form3");
  resize(700, 144);
}
