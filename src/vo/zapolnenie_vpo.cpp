#include "zapolnenie_vpo.h"

TForm5::TForm5(TDM& dm, TForm6& form6, const OrganisationProfile& profile,
               const FormContext& context)
    : dm_(dm), form6_(form6), profile_(profile), context_(context) {
  setObjectName("Form5");
  setWindowTitle("Заполнение данных по форме IV.6а (Контрольные цифры приема) ВО");
}
