#include "zapolnenie.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
struct TabSheet {
  int number;
  const char* caption;
};
// Screen order of the tabs; the number is the one in the sheet's name.
constexpr TabSheet kTabSheets[] = {
    {1, "Формы СПО"},           {2, "Раздел 1"},           {3, "Раздел 2"},
    {13, "Раздел 2 (прод-е)"},  {4, "Раздел 3"},           {14, "Раздел 3 (прод-е 1)"},
    {15, "Раздел 3 (прод-е 2)"}, {16, "Раздел 3 (прод-е 3)"}, {5, "Раздел 4"},
    {6, "Раздел 5"},            {7, "Раздел 6"},           {17, "Раздел 6 (прод-е)"},
    {8, "Раздел 7"},            {9, "Раздел 8"},           {10, "Раздел 9"},
    {11, "Раздел 10, 11"},      {12, "Раздел 11"},
};
}  // namespace

TForm2::TForm2(TDM& dm, TForm3& form3, const OrganisationProfile& profile,
               const FormContext& context)
    : dm_(dm), form3_(form3), profile_(profile), context_(context) {
  setObjectName("Form2");
  setWindowTitle("Заполнение данных по форме IV.6а (Контрольные цифры приема) СПО");
  auto* layout = new QVBoxLayout(this);
  sPageControl1 = new QTabWidget(this);
  sPageControl1->setObjectName("sPageControl1");
  layout->addWidget(sPageControl1);
  for (const TabSheet& sheet : kTabSheets) {
    auto* page = new QWidget;
    page->setObjectName(QString("sTabSheet%1").arg(sheet.number));
    sPageControl1->addTab(page, QString::fromUtf8(sheet.caption));
  }
  auto* first = sPageControl1->widget(0);
  auto* firstLayout = new QVBoxLayout(first);
  sGroupBox2 = new QGroupBox("Приложения", first);
  sGroupBox2->setObjectName("sGroupBox2");
  firstLayout->addWidget(sGroupBox2);
  firstLayout->addStretch();
}

void TForm2::SetDataTabsEnabled(bool enabled) {
  for (int i = 0; i < sPageControl1->count(); ++i) {
    if (sPageControl1->widget(i)->objectName() != "sTabSheet1")
      sPageControl1->setTabEnabled(i, enabled);
  }
}

bool TForm2::DataTabEnabled(int sheetNumber) const {
  auto* page = sPageControl1->findChild<QWidget*>(QString("sTabSheet%1").arg(sheetNumber));
  return page && sPageControl1->isTabEnabled(sPageControl1->indexOf(page));
}
