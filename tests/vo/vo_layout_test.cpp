// What the workbook and the dialog are made of, and the buttons of "Приложения" and
// "Сервисные функции".
#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <set>

#include "services/annexed_forms.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"
#include "ui/wrapping_tab_widget.h"
#include "vo/vo_grids.h"
#include "vo_fixture.h"

namespace {
// Looks a page up by its object number, which is not its place in the tab row: sTabSheet13 is the
// fourth tab.
QWidget& Sheet(VoWorkbook& w, int number) {
  auto* sheet = w.form5.findChild<QWidget*>(QString("sTabSheet%1").arg(number));
  if (!sheet) qFatal("no sTabSheet%d", number);
  return *sheet;
}

// The grids of a sheet, top to bottom.
QStringList GridsOf(QWidget& sheet) {
  std::vector<DataGrid*> grids;
  for (DataGrid* grid : sheet.findChildren<DataGrid*>()) grids.push_back(grid);
  // A widget's own position is relative to its parent, so both grids are mapped to the sheet
  // before their heights are compared. The result means something only once the page has been laid
  // out; see ShowEveryTab.
  std::sort(grids.begin(), grids.end(), [&sheet](DataGrid* a, DataGrid* b) {
    return a->mapTo(&sheet, QPoint()).y() < b->mapTo(&sheet, QPoint()).y();
  });
  QStringList names;
  for (DataGrid* grid : grids) names << grid->objectName();
  return names;
}

// A page that has not been shown may not have its final geometry yet. Making each one current and
// letting the events run gives its children the positions that GridsOf compares.
void ShowEveryTab(TForm5& form) {
  form.show();
  for (int i = 0; i < form.sPageControl1->count(); ++i) {
    form.sPageControl1->setCurrentIndex(i);
    QApplication::processEvents();
  }
}
}  // namespace

// Each test builds a workbook of its own, so rows, messages and the current tab do not carry over
// from one test to the next.
class VoLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void workbookWindow() {
    VoWorkbook w;
    QCOMPARE(w.form5.windowTitle(),
             QString("Заполнение данных по форме IV.6а (Контрольные цифры приема) ВО"));
    QCOMPARE(w.form5.size(), QSize(823, 774));
    QCOMPARE(w.form5.font().family(), QString("MS Sans Serif"));
    QCOMPARE(w.form5.font().pointSize(), 8);
    // The object numbers do not run in tab order, because the order is that of the sections. The
    // two lists are read by the same index: entry 3 pairs sTabSheet13 with "Раздел 2.1".
    const QStringList sheets = {"sTabSheet1",  "sTabSheet2",  "sTabSheet3",  "sTabSheet13",
                                "sTabSheet4",  "sTabSheet14", "sTabSheet15", "sTabSheet16",
                                "sTabSheet5",  "sTabSheet6",  "sTabSheet7",  "sTabSheet17",
                                "sTabSheet8",  "sTabSheet9",  "sTabSheet10", "sTabSheet11",
                                "sTabSheet18", "sTabSheet19", "sTabSheet12"};
    const QStringList captions = {
        "Формы ВО",           "Раздел 1",   "Раздел 2",   "Раздел 2.1",       "Раздел 3",
        "Раздел 3.1",         "Раздел 3.2", "Раздел 3.3", "Раздел 3.4",       "Раздел 3.5",
        "Раздел 3.6",         "Раздел 3.7", "Раздел 3.8", "Раздел 4",         "Раздел 5",
        "Раздел 6, 7, 8, 10", "Раздел 9",   "Раздел 9.1", "Раздел 11, 12, 13"};
    QTabWidget* tabs = w.form5.sPageControl1;
    // The cast gives null for an ordinary tab bar, so this fails unless the wrapping one is in
    // use.
    QVERIFY(qobject_cast<WrappingTabBar*>(tabs->tabBar()));
    QCOMPARE(tabs->count(), 19);
    QCOMPARE(tabs->currentIndex(), 0);
    for (int i = 0; i < tabs->count(); ++i) {
      QCOMPARE(tabs->widget(i)->objectName(), sheets[i]);
      QCOMPARE(tabs->tabText(i), captions[i]);
      QVERIFY2(tabs->widget(i)->findChild<QScrollArea*>(), qPrintable(sheets[i]));
    }
    // The page last chosen stays from one showing to the next.
    w.form5.show();
    // Page 7, "Раздел 3.3", differs from the starting page 0, so a reset on closing or showing
    // would be noticed.
    tabs->setCurrentIndex(7);
    w.form5.close();
    w.form5.show();
    QCOMPARE(tabs->currentIndex(), 7);
  }

  // Every member of the grid table sits on its tab under its level's label, shows its own
  // query, and its buttons act on its own query, indicator number and level.
  void everyGridIsWiredToItsOwnQuery() {
    VoWorkbook w;
    const char* const levelLabels[] = {
        "по программам бакалавриата, в том числе:", "по программам специалитета, в том числе:",
        "по программам магистратуры, в том числе:",
        "по программам подготовки научно-педагогических кадров в аспирантуре, в том числе:"};
    std::set<int> grids, buttons;
    // Both tables are read by the same index: entry i of kVoGrids must describe the grid that
    // shows query i, so an entry added or moved in one needs the same change in the other.
    for (int i = 0; i < kVoGridCount; ++i) {
      const VoGrid& member = kVoGrids[i];
      const VoGridQuery& query = kVoGridQueries[i];
      const QString where = QString::fromUtf8(query.name);
      DataGrid& grid = w.Grid(member.grid);
      Query& rows = w.GridQuery(query.name);
      QVERIFY2(&grid.Source().DataSet() == &rows, qPrintable(where));
      QCOMPARE(grid.Source().Name(), "D" + std::string(query.name));
      // The third SQL line must hold the level and the number together, for 2.1.1 at level 1: =1)
      // AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.1.1"). The closing bracket and quotes keep 2.1.1
      // from matching a longer number.
      QVERIFY2(rows.SqlLines().at(2).find("=" + std::to_string(query.level) +
                                          ") AND ((OSnPokazVPO."
                                          "FK_Nomer_Pokazatel)=\"" +
                                          query.Number() + "\")") != std::string::npos,
               qPrintable(where));
      QWidget& sheet = Sheet(w, member.tabSheet);
      QVERIFY2(sheet.isAncestorOf(&grid), qPrintable(where));
      // Levels count from 1 and the labels from 0, so level 4 takes levelLabels[3].
      bool labelled = false;
      for (QLabel* label : sheet.findChildren<QLabel*>())
        labelled |= label->text() == levelLabels[query.level - 1];
      QVERIFY2(labelled, qPrintable(where));

      const int numbers[] = {member.add, member.edit, member.remove};
      const char* const captions[] = {"Добавить запись", "Редактировать запись", "Удалить запись"};
      for (int b = 0; b < 3; ++b) {
        QPushButton& button = w.Button(numbers[b]);
        QCOMPARE(button.text(), QString(captions[b]));
        QCOMPARE(button.size(), QSize(233, 22));
        QVERIFY2(sheet.isAncestorOf(&button), qPrintable(where));
        buttons.insert(numbers[b]);
      }
      grids.insert(member.grid);

      // Adding hands the dialog its number in Edit3 and its level in Edit4, and the level also
      // becomes the fourth SQL line of QVSpec, the query of specialities. A button wired to a
      // neighbouring grid would show that grid's number or level here.
      w.Button(member.add).click();
      QCOMPARE(w.form6.Edit3->text(), QString::fromStdString(query.Number()));
      QCOMPARE(w.form6.Edit4->text(), QString::number(query.level));
      QCOMPARE(w.dm.QVSpec.SqlLines().at(3), std::to_string(query.level));
      // Its edit and delete read its own query: a row there is edited and deleted.
      const std::string id =
          w.AddStoredRow(query.Number(), query.level, w.Speciality(query.level), "1");
      // AddStoredRow has re-opened the grid queries, so the new row is there to be edited. Its key
      // arriving in Edit5 shows that the button read this grid's query and not another.
      w.Button(member.edit).click();
      QCOMPARE(w.form6.Edit5->text(), QString::fromStdString(id));
      // Removing the row also clears the table for the next pass, which again expects its own row
      // to be the only one.
      w.Button(member.remove).click();
      QVERIFY2(w.StoredRows() == 0, qPrintable(where));
    }
    // A set keeps a repeated number once, so a grid or button listed twice would leave the totals
    // below 60 and 3 * 60 = 180.
    QCOMPARE(grids.size(), size_t{60});
    QCOMPARE(buttons.size(), size_t{180});
    // One question per removal and nothing else: adding and editing must stay silent.
    QCOMPARE(w.messages.Texts(),
             std::vector<std::string>(60, "Действительно хотите удалить запись?"));
  }

  void gridColumnsAndSizes() {
    VoWorkbook w;
    DataGrid& grid = w.Grid(3);
    QStringList fields, titles;
    QList<int> widths;
    for (int i = 0; i < static_cast<int>(grid.Columns().size()); ++i) {
      fields << QString::fromStdString(grid.Columns()[i].field);
      titles << grid.model()->headerData(i, Qt::Horizontal).toString();
      widths << grid.horizontalHeader()->sectionSize(i);
    }
    QCOMPARE(fields, (QStringList{"FK_Spec", "Name_specVPO", "Znachenie"}));
    QCOMPARE(titles, (QStringList{"Код специальности", "Название специальности",
                                  "Значение показателя (чел)"}));
    QCOMPARE(widths, (QList<int>{110, 410, 150}));
    // The grid itself is read-only and selects whole rows; values are changed through the dialog.
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    // Pairs of grid number and expected height; the width is 721 for these five.
    const std::pair<int, int> heights[] = {{3, 89}, {59, 103}, {40, 107}, {60, 107}, {61, 115}};
    for (const auto& [number, height] : heights)
      QCOMPARE(w.Grid(number).size(), QSize(721, height));
  }

  void gridsStandInLevelOrder() {
    VoWorkbook w;
    // The positions are compared below, so the pages have to be laid out first.
    ShowEveryTab(w.form5);
    // The grid numbers fall on this page and rise on the next one, so the order has to come from
    // the positions, not from the names.
    QCOMPARE(GridsOf(Sheet(w, 4)),
             (QStringList{"DBGridEh12", "DBGridEh11", "DBGridEh10", "DBGridEh9"}));
    QCOMPARE(GridsOf(Sheet(w, 19)),
             (QStringList{"DBGridEh59", "DBGridEh60", "DBGridEh61", "DBGridEh62"}));
  }

  // Each single value on its page, bound to its column, with its save button beside it.
  void singleValuesAreBoundToTheirColumns() {
    VoWorkbook w;
    // Maps the part of a column name before the underscore to its sheet number: "10_1" gives "10"
    // and sheet 11, "2_3" gives "2" and sheet 13. A column with a new leading number needs an
    // entry here, or at() throws.
    const std::map<std::string, int> pages = {{"1", 2},   {"2", 13}, {"6", 11},  {"7", 11},
                                              {"8", 11},  {"9", 19}, {"10", 11}, {"11", 12},
                                              {"12", 12}, {"13", 12}};
    for (const VoSingleValue& value : kVoSingleValues) {
      DataEdit& edit = w.SingleValue(value.edit);
      QCOMPARE(edit.Source().Name(), std::string("DTPokaz_VPO"));
      QCOMPARE(edit.Field(), std::string(value.column));
      // "0" is what the fixture stores in the seed row, so seeing it shows that the field reads
      // the database.
      QCOMPARE(edit.text(), QString("0"));
      const std::string indicator =
          std::string(value.column).substr(0, std::string(value.column).find('_'));
      QWidget& sheet = Sheet(w, pages.at(indicator));
      QVERIFY2(sheet.isAncestorOf(&edit), value.column);
      QPushButton& save = w.Button(value.save);
      QVERIFY(sheet.isAncestorOf(&save));
      QCOMPARE(save.text(), QString(value.saveCaption));
    }
  }

  void groups() {
    VoWorkbook w;
    QVERIFY(Sheet(w, 1).isAncestorOf(w.form5.sGroupBox2));
    QCOMPARE(w.form5.sGroupBox2->title(), QString("Приложения"));
    QWidget& last = Sheet(w, 12);
    QVERIFY(last.isAncestorOf(w.form5.sGroupBox1));
    QCOMPARE(w.form5.sGroupBox1->title(), QString("Сервисные функции"));
    QCOMPARE(w.form5.sEdit1->text(), QString("/"));
    QCOMPARE(w.Button(139).text(), QString("Сформировать отчет в формате Word"));
    QCOMPARE(w.Button(140).text(), QString("Выгрузить файл для МО ВК"));
    QCOMPARE(w.Button(139).width(), 721);
    QCOMPARE(w.Button(140).width(), 721);

    // The keyboard reaches form 5.1 before form 4.1а.
    w.form5.show();
    w.form5.sPageControl1->setCurrentIndex(0);
    auto* form41 = w.form5.findChild<QPushButton*>("sButton9");
    // nextInFocusChain() gives the immediate successor, so a widget placed between these buttons
    // changes the result even if their own order stays.
    QCOMPARE(form41->nextInFocusChain()->objectName(), QString("sButton13"));
    QCOMPARE(w.form5.findChild<QPushButton*>("sButton13")->nextInFocusChain()->objectName(),
             QString("sButton10"));
  }

  // Each annexed-form button opens a document from its ВО template.
  void annexedFormsUseTheVoTemplates() {
    VoWorkbook w;
    // The other set of templates is removed before the first click, so a button that relied on one
    // of them could not open its document.
    for (const AnnexedForm& form : kAnnexedForms)
      std::filesystem::remove(w.folder.Path() + form.spoTemplate);
    for (const AnnexedForm& form : kAnnexedForms) {
      auto* button = w.form5.sGroupBox2->findChild<QPushButton*>(form.button);
      QVERIFY2(button, form.button);
      QCOMPARE(button->text(), QString(form.caption));
      button->click();
    }
    QVERIFY(w.messages.shown.empty());
    // With no message shown, the number of opened documents must equal the number of buttons
    // clicked.
    QCOMPARE(w.desktop.opened.size(), std::size(kAnnexedForms));
  }

  void serviceButtons() {
    VoWorkbook w;
    w.Button(139).click();
    QCOMPARE(w.desktop.opened.size(), size_t{1});

    auto* open = w.form5.findChild<QPushButton*>("sButton1");
    w.form5.sEdit1->setText("/somewhere/else");
    // No answer stands for a cancelled choice, which must leave the typed path alone.
    w.folders.answer = std::nullopt;
    open->click();
    QCOMPARE(w.form5.sEdit1->text(), QString("/somewhere/else"));
    const std::string folder = w.folder.Path() + "out";
    // The chosen folder has to exist, because the export further down writes into it.
    std::filesystem::create_directory(folder);
    w.folders.answer = folder;
    open->click();
    QCOMPARE(w.form5.sEdit1->text(), QString::fromStdString(folder));
    // Both choices start at "/", although the field held another path by then: the chooser does
    // not start from the field's text.
    QCOMPARE(w.folders.starts, (std::vector<std::string>{"/", "/"}));

    w.Button(140).click();
    // A successful export also shows a message, so only those of the error kind are refused.
    for (const ScriptedMessages::Shown& shown : w.messages.shown)
      QVERIFY2(shown.kind != ScriptedMessages::Kind::Error, shown.text.c_str());
    QVERIFY(std::filesystem::exists(folder + "/vo_" + kVoInn + "_Петров П.П..qrx"));
  }

  void dialogWindow() {
    VoWorkbook w;
    QCOMPARE(w.form6.size(), QSize(702, 147));
    QCOMPARE(w.form6.font().family(), QString("MS Sans Serif"));
    QCOMPARE(w.form6.font().pointSize(), 8);
    // The dialog must not block the workbook: a row can be deleted there while it is being edited
    // here.
    QVERIFY(!w.form6.isModal());
    // The two lookups are checked for a least width only, so they may come out wider, unlike the
    // fields with a fixed width.
    QVERIFY(w.form6.sDBLookupComboBox1->width() >= 73);
    QVERIFY(w.form6.sDBLookupComboBox2->width() >= 329);
    QCOMPARE(w.form6.sDBLookupComboBox1->maxVisibleItems(), 10);
    QCOMPARE(w.form6.Edit1->width(), 529);
    QCOMPARE(w.form6.sBitBtn1->text(), QString("Сохранить"));
    QCOMPARE(w.form6.sBitBtn2->text(), QString("Отменить"));
    QCOMPARE(w.form6.sBitBtn1->width(), 321);
    QVERIFY(w.form6.sBitBtn1->isDefault());
    const std::pair<QLineEdit*, const char*> parameters[] = {{w.form6.Edit2, "Edit2"},
                                                             {w.form6.Edit3, "Edit3"},
                                                             {w.form6.Edit4, "Edit4"},
                                                             {w.form6.Edit5, "Edit5"},
                                                             {w.form6.Edit6, "Edit6"}};
    // Until a workbook button fills them, the parameter fields hold their own names as text.
    // isHidden() asks whether the field itself was hidden, so the check means something although
    // the dialog is not shown.
    for (const auto& [field, text] : parameters) {
      QVERIFY(field->isHidden());
      QCOMPARE(field->text(), QString(text));
    }
    for (QLabel* hidden : {w.form6.Label1, w.form6.Label2, w.form6.Label3, w.form6.Label4})
      QVERIFY(hidden->isHidden());
    QCOMPARE(w.form6.Label2->text(), QString("№ показат"));
  }
  // Without the skin and once it is applied, every tab of every row is drawn, reported and
  // clicked at one place.
  void tabsWithAndWithoutTheSkin() {
    VoWorkbook w;
    VerifyTabsDrawnWhereReported(*w.form5.sPageControl1);
    // The plain look is checked first, because the skin stays on until the end of the scope. Being
    // declared after the workbook, it is taken off before the widgets are destroyed.
    ShippedSkin skin(w.folder.Path());
    VerifyTabsDrawnWhereReported(*w.form5.sPageControl1);
  }

  void lookupsKeepTheirArrowUnderTheSkin() {
    VoWorkbook w;
    ShippedSkin skin(w.folder.Path());
    VerifyLookupsShowTheirArrow(w.form6);
  }

  // Assistive technology knows each field by its label and each grid by its visible columns.
  void fieldsAndGridsAreNamed() {
    VoWorkbook w;
    VerifyDialogFieldsNamed(w.form6);
    // The accessible name has to be the label from the table, since the edits themselves show only
    // a number.
    for (const VoSingleValue& value : kVoSingleValues)
      QCOMPARE(QAccessible::queryAccessibleInterface(&w.SingleValue(value.edit))
                   ->text(QAccessible::Name),
               QString::fromUtf8(value.label));
    VerifyGridReportsVisibleColumns(w.Grid(3));
  }
};

QTEST_MAIN(VoLayoutTest)
#include "vo_layout_test.moc"
