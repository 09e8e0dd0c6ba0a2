#include "dobredspec.h"

TForm4::TForm4(TDM& dm, TForm2& form2, TForm5& form5, const FormContext& context)
    : dm_(dm), form2_(form2), form5_(form5), context_(context) {
  setObjectName("Form4");
}

std::string TForm4::ShortName() const { return {}; }
std::string TForm4::Inn() const { return {}; }
std::string TForm4::HeadName() const { return {}; }
