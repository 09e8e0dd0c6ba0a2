#include "dobred_vpo.h"

TForm6::TForm6(TDM& dm, const FormContext& context) : dm_(dm), context_(context) {
  setObjectName("Form6");
}
