/*
 * Builds the blank annexed forms as Word documents. Each entry of kSkeletons holds a form's lines
 * and table columns, with a secondary and, where it differs, a higher education wording.
 * WriteAnnexedFormTemplate joins the entry with the caption at the same index of kAnnexedForms,
 * opens a new document on the report template and writes from top to bottom: caption, lines, table
 * if there is one, signature. The report template must therefore exist before the first call.
 */
#include "templates/annexed_form_skeletons.h"

#include <vector>

#include "office/docx/word_document.h"
#include "services/annexed_forms.h"

namespace {
// A text that names the programmes: secondary vocational (СПО) or higher (ВО) wording.
struct Wording {
  // The fallback for both levels, so it has to be set in every entry; For returns it unchecked.
  const char* spo;
  const char* vo;  // nullptr: the same as spo
  // For kNumber, whose vo is nullptr, both levels get the same heading; for kProgrammeName,
  // For(true) gives the longer text about directions of training.
  const char* For(bool higher) const { return higher && vo ? vo : spo; }
};

struct Column {
  Wording heading;
  // Width in points. In every table below the widths add up to 500, for example 30 + 60 + 200 + 90
  // + 120, which fits the 510 points of text width on the template's page. Widening one column
  // means narrowing another.
  int points;
};

struct Skeleton {
  // One paragraph each, in print order, below the caption.
  std::vector<Wording> lines;
  std::vector<Column> columns;  // none: the form has no table
};

constexpr Wording kProgrammeName = {"Наименование специальности",
                                    "Наименование направления подготовки (специальности)"};
constexpr Column kNumber = {{"№ п/п", nullptr}, 30};
constexpr Column kCode = {{"Код", nullptr}, 60};
// Blank rows for filling in by hand, not counting the heading row.
constexpr int kEmptyRows = 8;
constexpr int kTitlePoints = 14;
constexpr int kTextPoints = 12;
constexpr int kTablePoints = 11;
constexpr char kFont[] = "Times New Roman";
constexpr const char* kSignature[] = {
    "Руководитель организации  _______________ / ______________________ /",
    "«___» ______________ 20___ г.",
    "М.П.",
};

// In the order of kAnnexedForms.
const Skeleton kSkeletons[] = {
    {{{"Полное наименование образовательной организации: ________________________________",
       nullptr},
      {"ИНН: ____________________   КПП: ____________________", nullptr},
      {"Адрес (место нахождения): ________________________________________________", nullptr},
      {"Телефон, адрес электронной почты: ________________________________________", nullptr},
      {"Просим допустить образовательную организацию к участию в конкурсе на распределение "
       "контрольных цифр приема на 2019/2020 учебный год по образовательным программам "
       "среднего профессионального образования.",
       "Просим допустить образовательную организацию к участию в конкурсе на распределение "
       "контрольных цифр приема на 2019/2020 учебный год по образовательным программам "
       "высшего образования."}},
     {}},
    {{{"Предложения по установлению контрольных цифр приема по специальностям, имеющим "
       "государственную аккредитацию",
       "Предложения по установлению контрольных цифр приема по направлениям подготовки "
       "(специальностям), имеющим государственную аккредитацию"}},
     {kNumber,
      kCode,
      {kProgrammeName, 200},
      {{"Форма обучения", nullptr}, 90},
      {{"Количество мест, чел.", nullptr}, 120}}},
    {{{"Предложения по установлению контрольных цифр приема по специальностям, не имеющим "
       "государственной аккредитации",
       "Предложения по установлению контрольных цифр приема по направлениям подготовки "
       "(специальностям), не имеющим государственной аккредитации"}},
     {kNumber,
      kCode,
      {kProgrammeName, 200},
      {{"Форма обучения", nullptr}, 90},
      {{"Количество мест, чел.", nullptr}, 120}}},
    {{{"Регистрационный номер лицензии: ____________________", nullptr},
      {"Дата выдачи: ____________________", nullptr},
      {"Орган, выдавший лицензию: ________________________________________", nullptr},
      {"Срок действия: ____________________", nullptr}},
     {kNumber,
      kCode,
      {kProgrammeName, 200},
      {{"Уровень образования", nullptr}, 100},
      {{"Приложение к лицензии", nullptr}, 110}}},
    {{{"Регистрационный номер свидетельства о государственной аккредитации: ______________",
       nullptr},
      {"Дата выдачи: ____________________", nullptr},
      {"Срок действия: ____________________", nullptr}},
     {kNumber,
      kCode,
      {{"Наименование укрупненной группы специальностей",
        "Наименование укрупненной группы направлений подготовки (специальностей)"},
       200},
      {{"Приложение к свидетельству", nullptr}, 110},
      {{"Срок действия", nullptr}, 100}}},
    {{{"Образовательная организация обязуется получить государственную аккредитацию по "
       "следующим образовательным программам среднего профессионального образования:",
       "Образовательная организация обязуется получить государственную аккредитацию по "
       "следующим образовательным программам высшего образования:"}},
     {kNumber, kCode, {kProgrammeName, 250}, {{"Планируемый срок получения", nullptr}, 160}}},
    {{{"Сведения о наличии профессионально-общественной аккредитации образовательных программ",
       nullptr}},
     {kNumber,
      kCode,
      {{"Наименование образовательной программы", nullptr}, 150},
      {{"Организация, проводившая аккредитацию", nullptr}, 150},
      {{"Срок действия", nullptr}, 110}}},
};
// Compares the number of entries and not their order. A form that is added, removed or moved in
// kAnnexedForms needs the same change here, or a caption gets another form's lines and table.
static_assert(sizeof kSkeletons / sizeof kSkeletons[0] ==
              sizeof kAnnexedForms / sizeof kAnnexedForms[0]);

// Sets every format on each call, because the selection would otherwise carry on with the last
// one: the lines after the bold 14-point caption have to go back to plain 12-point text. The
// closing paragraph leaves the selection on a new line for the next call or for the table.
void TypeLine(WordSelection& selection, const char* text, int points, bool bold, int alignment) {
  selection.SetFontName(kFont);
  selection.SetFontSize(points);
  selection.SetBold(bold);
  selection.SetAlignment(alignment);
  selection.TypeText(text);
  selection.TypeParagraph();
}

void AddFormTable(WordDocument& document, const std::vector<Column>& columns, bool higher) {
  const int count = static_cast<int>(columns.size());
  // The place is one before the end of the document, in front of the last paragraph mark, so the
  // table follows the typed lines. It has 1 + 8 rows.
  WordTable& table = document.AddTable(document.RangeEnd() - 1, 1 + kEmptyRows, count);
  table.AutoFormat(16, true);
  for (int column = 1; column <= count; ++column) {
    // Word's table columns count from 1 and the vector from 0.
    table.SetColumnWidth(column, columns[static_cast<size_t>(column - 1)].points);
    WordCell& heading = table.Cell(1, column);
    heading.SetFontName(kFont);
    heading.SetSize(kTablePoints);
    heading.SetBold(true);
    heading.SetAlignment(1);
    heading.SetText(columns[static_cast<size_t>(column - 1)].heading.For(higher));
  }
}
}  // namespace

// formIndex must be a valid index of kAnnexedForms, since it is used on both arrays as it is.
// higher picks the wording alone; the caption and the column widths are the same for both levels.
void WriteAnnexedFormTemplate(const std::string& reportTemplate, int formIndex, bool higher,
                              const std::string& path) {
  const AnnexedForm& form = kAnnexedForms[formIndex];
  const Skeleton& skeleton = kSkeletons[formIndex];
  std::unique_ptr<WordDocument> document = NewDocumentFromTemplate(reportTemplate);
  WordSelection& selection = document->Selection();
  // Set once before any typing, as TypeLine does not touch the spacing.
  selection.SetLineUnitAfter(0.5);
  TypeLine(selection, form.caption, kTitlePoints, true, 1);
  for (const Wording& line : skeleton.lines) {
    TypeLine(selection, line.For(higher), kTextPoints, false, 0);
  }
  // The first form has no columns and goes from its lines straight to the signature.
  if (!skeleton.columns.empty()) AddFormTable(*document, skeleton.columns, higher);
  for (const char* line : kSignature) {
    // The new paragraph comes before the text, so each signature line starts on its own line and
    // the first does not run on from what stands above. These lines are added at the document's
    // end, not typed at the selection.
    document->InsertParagraphAfter();
    document->InsertAfter(line);
  }
  document->SaveAs(path);
}
