// What the workbook and the dialog are made of: tabs, grids and their wiring, fields, groups.
#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "spo/spo_grids.h"
#include "spo_fixture.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"
#include "ui/wrapping_tab_widget.h"

namespace {
// Widgets of type T under `parent`, top to bottom.
template <typename T>
std::vector<T*> TopToBottom(QWidget* parent) {
  // findChildren searches all descendants, not just direct children, so widgets nested in scroll
  // boxes and groups are found as well.
  std::vector<T*> found;
  for (T* child : parent->findChildren<T*>()) found.push_back(child);
  // The widgets may have different direct parents, so their own y values are not comparable. mapTo
  // brings each one into the coordinates of the common parent. Widgets at the same height come out
  // in no fixed order.
  std::sort(found.begin(), found.end(), [parent](T* a, T* b) {
    return a->mapTo(parent, QPoint()).y() < b->mapTo(parent, QPoint()).y();
  });
  return found;
}

QStringList Names(const std::vector<DataGrid*>& grids) {
  QStringList names;
  for (DataGrid* grid : grids) names << grid->objectName();
  return names;
}
}  // namespace

// Each slot builds its own SpoWorkbook, so no rows, texts or current tab carry over from one test
// to the next.
class SpoLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void workbookWindow() {
    SpoWorkbook w;
    QCOMPARE(w.form2.windowTitle(),
             QString("Заполнение данных по форме IV.6а (Контрольные цифры приема) СПО"));
    QCOMPARE(w.form2.size(), QSize(813, 776));
    // The hint combines the minimise and maximise bits, so the negation passes only when both are
    // absent.
    QVERIFY(!(w.form2.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(w.form2.windowFlags() & Qt::WindowCloseButtonHint);

    // Object names listed by tab position, not by number: sTabSheet13 stands at index 3. This list
    // and the captions below are parallel, so a tab that is added or moved must change in both.
    const QStringList sheets = {
        "sTabSheet1",  "sTabSheet2",  "sTabSheet3",  "sTabSheet13", "sTabSheet4", "sTabSheet14",
        "sTabSheet15", "sTabSheet16", "sTabSheet5",  "sTabSheet6",  "sTabSheet7", "sTabSheet17",
        "sTabSheet8",  "sTabSheet9",  "sTabSheet10", "sTabSheet11", "sTabSheet12"};
    const QStringList captions = {"Формы СПО",
                                  "Раздел 1",
                                  "Раздел 2",
                                  "Раздел 2 (прод-е)",
                                  "Раздел 3",
                                  "Раздел 3 (прод-е 1)",
                                  "Раздел 3 (прод-е 2)",
                                  "Раздел 3 (прод-е 3)",
                                  "Раздел 4",
                                  "Раздел 5",
                                  "Раздел 6",
                                  "Раздел 6 (прод-е)",
                                  "Раздел 7",
                                  "Раздел 8",
                                  "Раздел 9",
                                  "Раздел 10, 11",
                                  "Раздел 11"};
    QTabWidget* tabs = w.form2.sPageControl1;
    QCOMPARE(tabs->count(), 17);
    QCOMPARE(tabs->currentIndex(), 0);
    for (int i = 0; i < tabs->count(); ++i) {
      QCOMPARE(tabs->widget(i)->objectName(), sheets[i]);
      QCOMPARE(tabs->tabText(i), captions[i]);
      // Scroll boxes are numbered by tab position, unlike the sheets. At index 3 the sheet is
      // sTabSheet13 but its box is sScrollBox4.
      auto* box = tabs->widget(i)->findChild<QScrollArea*>(QString("sScrollBox%1").arg(i + 1));
      QVERIFY2(box, qPrintable(sheets[i]));
    }

    // The tabs wrap onto several rows within the form rather than scrolling; a click picks an
    // enabled tab only.
    w.form2.show();
    // The cast gives null for any other kind of tab bar, so the check below must come before the
    // first use of bar.
    auto* bar = qobject_cast<WrappingTabBar*>(tabs->tabBar());
    QVERIFY(bar);
    // Collects the distinct top edges of the tabs. Tabs in one row share a y value, so more than
    // one entry proves that the bar wraps.
    std::set<int> rows;
    for (int i = 0; i < tabs->count(); ++i) {
      QVERIFY2(bar->rect().contains(bar->WrappedTabRect(i)), qPrintable(captions[i]));
      rows.insert(bar->WrappedTabRect(i).y());
    }
    QVERIFY(rows.size() > 1);
    // Index 16 is the last tab. With no organisation recorded the click must leave the first tab
    // current; the same click after recording must switch, which shows that the first click was
    // refused and did not simply miss.
    w.form2.SetOrganisationRecorded(false);
    QTest::mouseClick(bar->Tab(16), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 0);
    w.form2.SetOrganisationRecorded(true);
    QTest::mouseClick(bar->Tab(16), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 16);
  }

  // Every member of the grid table sits on its tab, shows its own query with its unit, and its
  // buttons prepare the dialog with its own indicator, type and selector.
  void everyGridIsWiredToItsOwnQuery() {
    SpoWorkbook w;
    std::set<int> grids, buttons;
    for (const SpoGrid& member : kSpoGrids) {
      const QString where = QString("selector %1").arg(member.selector);
      const SpoGridQuery& query = member.Query();
      DataGrid& grid = w.Grid(member.grid);
      // Compares addresses, not contents, so a grid attached to another query fails even if both
      // return the same rows.
      QVERIFY2(&grid.Source().DataSet() == &w.GridQuery(member.selector), qPrintable(where));
      QCOMPARE(grid.Source().Name(), "D" + std::string(query.name));
      // The third line of the SQL carries the filter. The search texts include the closing quote
      // and bracket, so a shorter value cannot match the start of a longer one: type 1 looks for
      // FK_Tip_Spec)=1) and would not accept =12).
      const std::string condition = w.GridQuery(member.selector).SqlLines().at(2);
      QVERIFY2(condition.find("=\"" + std::string(query.indicator) + "\")") != std::string::npos &&
                   condition.find("FK_Tip_Spec)=" + std::to_string(query.type) + ")") !=
                       std::string::npos,
               qPrintable(where));
      QWidget* sheet = w.form2.findChild<QWidget*>(QString("sTabSheet%1").arg(member.tabSheet));
      QVERIFY2(sheet && sheet->isAncestorOf(&grid), qPrintable(where));
      // Index 2 counts visible columns only; the value is the third of them, although it is the
      // seventh field of the grid.
      QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(),
               QString("Значение показателя (%1)").arg(QString::fromUtf8(member.unit)));
      QCOMPARE(grid.size(), QSize(721, 89));

      // The order must match captions: add, edit, remove. The numbers come from the table because
      // they do not always ascend in that order.
      const int numbers[] = {member.add, member.edit, member.remove};
      const char* const captions[] = {"Добавить запись", "Редактировать запись", "Удалить запись"};
      for (int i = 0; i < 3; ++i) {
        QPushButton& button = w.Button(numbers[i]);
        QCOMPARE(button.text(), QString(captions[i]));
        QCOMPARE(button.size(), QSize(233, 22));
        QVERIFY(button.font().bold());
        QVERIFY2(sheet->isAncestorOf(&button), qPrintable(where));
        buttons.insert(numbers[i]);
      }
      grids.insert(member.grid);

      // The dialog is not closed between grids, so each click must overwrite what the previous one
      // left in the hidden fields.
      w.Button(member.add).click();
      QCOMPARE(w.form3.Edit4->text(), QString(query.indicator));
      QCOMPARE(w.form3.Edit3->text(), QString::number(query.type));
      QCOMPARE(w.form3.Edit5->text(), QString::number(member.selector));
      // The fourth SQL line of the programme list is the bare type number, which limits the list
      // to programmes of this grid's type.
      QCOMPARE(w.dm.Q_Spec_sluj.SqlLines().at(3), std::to_string(query.type));
    }
    // The sets drop duplicates, so these totals also prove that no grid or button number is used
    // twice: 49 grids with three buttons each make 147.
    QCOMPARE(grids.size(), size_t{49});
    QCOMPARE(buttons.size(), size_t{147});
    QVERIFY(w.messages.shown.empty());
  }

  void gridColumns() {
    SpoWorkbook w;
    DataGrid& grid = w.Grid(23);
    QStringList fields, visibleTitles;
    QList<int> widths;
    // Columns() reports all eight fields, including the hidden keys, while the model loop below
    // sees three columns. A field's position in one is therefore not its index in the other.
    for (const GridColumn& column : grid.Columns()) fields << QString::fromStdString(column.field);
    // The hidden columns are no columns of the table.
    for (int i = 0; i < grid.model()->columnCount(); ++i) {
      visibleTitles << grid.model()->headerData(i, Qt::Horizontal).toString();
      widths << grid.horizontalHeader()->sectionSize(i);
    }
    QCOMPARE(fields, (QStringList{"ID_Pokazatel", "FK_Org", "FK_Nomer_Pokazat", "FK_Spec",
                                  "Kod_Progr", "Name_Progr", "Znachenie", "God_Ycheta"}));
    QCOMPARE(visibleTitles, (QStringList{"Код специальности", "Название программы подготовки",
                                         "Значение показателя (ед)"}));
    QCOMPARE(widths, (QList<int>{120, 400, 150}));
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(grid.showGrid());
    QVERIFY(!grid.verticalHeader()->isHidden());
  }

  // Indicator 4.2 counts students.
  void indicator4_2CountsPeople() {
    SpoWorkbook w;
    for (int grid : {25, 26})
      QCOMPARE(w.Grid(grid).model()->headerData(2, Qt::Horizontal).toString(),
               QString("Значение показателя (чел)"));
  }

  void gridsStandInTheirTabsOrder() {
    SpoWorkbook w;
    const auto onSheet = [&w](int sheet) {
      return Names(
          TopToBottom<DataGrid>(w.form2.findChild<QWidget*>(QString("sTabSheet%1").arg(sheet))));
    };
    // Pages that have never been shown may not be laid out yet. Each tab is made current and its
    // events are processed, so that the y positions compared below are final.
    w.form2.show();
    for (int i = 0; i < w.form2.sPageControl1->count(); ++i) {
      w.form2.sPageControl1->setCurrentIndex(i);
      QApplication::processEvents();
    }
    // The expected order is the one on screen, which does not follow the grid numbers: 11 and 12
    // stand above 9 and 10.
    QCOMPARE(onSheet(4), (QStringList{"DBGridEh11", "DBGridEh12", "DBGridEh9", "DBGridEh10"}));
    QCOMPARE(onSheet(14), (QStringList{"DBGridEh13", "DBGridEh14", "DBGridEh20", "DBGridEh19"}));
    QCOMPARE(onSheet(17), (QStringList{"DBGridEh46", "DBGridEh47", "DBGridEh48", "DBGridEh49"}));
    QCOMPARE(onSheet(8), (QStringList{"DBGridEh35"}));

    // Раздел 6: red funding labels, each over its two grids.
    QWidget* sheet7 = w.form2.findChild<QWidget*>("sTabSheet7");
    // The funding labels are recognised by the word red in their style sheet, so colouring another
    // label on this sheet red would add it to the list.
    QStringList red;
    for (QLabel* label : TopToBottom<QLabel>(sheet7))
      if (label->styleSheet().contains("red")) red << label->text();
    QCOMPARE(red,
             (QStringList{"за счет бюджетных ассигнований бюджета Вельдорского края, всего, из них",
                          "по договорам об образовании за счет средств физических и (или) "
                          "юридических лиц, "}));
    const std::vector<QLabel*> labels = TopToBottom<QLabel>(sheet7);
    QVERIFY(labels.front()->font().bold());
    QVERIFY(!labels.back()->font().bold());
  }

  void singleValuesAndGroups() {
    SpoWorkbook w;
    // Pairs each field with the name of its data source, which is D followed by the query name.
    // The text 0 expected below is the value the fixture stores in all three rows.
    const std::pair<DataEdit*, const char*> fields[] = {{w.form2.sDBEdit1, "DQR10_1"},
                                                        {w.form2.sDBEdit2, "DQR10_2"},
                                                        {w.form2.sDBEdit3, "DQR11_2"}};
    for (const auto& [field, source] : fields) {
      QCOMPARE(field->Source().Name(), std::string(source));
      QCOMPARE(field->Field(), std::string("Znachenie"));
      QCOMPARE(field->text(), QString("0"));
    }
    QCOMPARE(w.form2.sDBEdit1->objectName(), QString("sDBEdit1"));
    QCOMPARE(w.form2.sDBEdit3->objectName(), QString("sDBEdit3"));
    QWidget* sheet11 = w.form2.findChild<QWidget*>("sTabSheet11");
    for (int save : {124, 125, 132}) {
      QCOMPARE(w.Button(save).text(), QString("Сохранить показатель"));
      QVERIFY(sheet11->isAncestorOf(&w.Button(save)));
    }

    QVERIFY(w.form2.findChild<QWidget*>("sTabSheet1")->isAncestorOf(w.form2.sGroupBox2));
    QCOMPARE(w.form2.sGroupBox2->title(), QString("Приложения"));
    QWidget* last = w.form2.findChild<QWidget*>("sTabSheet12");
    QVERIFY(last->isAncestorOf(w.form2.sGroupBox1));
    QCOMPARE(w.form2.sGroupBox1->title(), QString("Сервисные функции"));
    QCOMPARE(w.form2.sEdit1->text(), QString("/"));
    QCOMPARE(w.Button(139).text(), QString("Сформировать отчет в формате Word"));
    QCOMPARE(w.Button(140).text(), QString("Выгрузить файл для МО ВК"));
    // The search starts at the group box and not at the form, so finding the button also proves
    // that it belongs to this group.
    auto* open = w.form2.sGroupBox1->findChild<QPushButton*>("sButton1");
    QVERIFY(open);
    QCOMPARE(open->text(), QString("Открыть"));
  }

  void dialogWindow() {
    SpoWorkbook w;
    QCOMPARE(w.form3.size(), QSize(700, 144));
    QVERIFY(!w.form3.isModal());
    // The widths are lower bounds, so the lookups may be wider than this, whereas the dialog size
    // above is exact.
    QVERIFY(w.form3.sDBLookupComboBox1->width() >= 73);
    QVERIFY(w.form3.sDBLookupComboBox2->width() >= 329);
    QCOMPARE(w.form3.sDBLookupComboBox1->maxVisibleItems(), 10);
    QCOMPARE(w.form3.sBitBtn1->text(), QString("Сохранить"));
    QCOMPARE(w.form3.sBitBtn2->text(), QString("Отменить"));
    QVERIFY(w.form3.sBitBtn1->isDefault());
    // The dialog is never shown here, so isVisible would be false for every child. isHidden tells
    // the explicitly hidden ones apart from those that would appear with the dialog.
    for (QLineEdit* hidden : {w.form3.Edit2, w.form3.Edit3, w.form3.Edit4, w.form3.Edit5})
      QVERIFY(hidden->isHidden());
    for (QLabel* hidden : {w.form3.sLabel5, w.form3.Label1, w.form3.sLabel4, w.form3.Label2})
      QVERIFY(hidden->isHidden());
    QCOMPARE(w.form3.Label1->text(), QString("Тип программы (служ/спец))"));
  }
  // Without the skin and once it is applied, every tab of every row is drawn, reported and
  // clicked at one place.
  void tabsWithAndWithoutTheSkin() {
    SpoWorkbook w;
    w.form2.SetOrganisationRecorded(true);
    VerifyTabsDrawnWhereReported(*w.form2.sPageControl1);
    // The skin is applied to a workbook that already exists, so the second check covers a change
    // of style on live tabs. Being declared after w, it is destroyed before the workbook and its
    // folder.
    ShippedSkin skin(w.folder.Path());
    VerifyTabsDrawnWhereReported(*w.form2.sPageControl1);
  }

  void lookupsKeepTheirArrowUnderTheSkin() {
    SpoWorkbook w;
    ShippedSkin skin(w.folder.Path());
    VerifyLookupsShowTheirArrow(w.form3);
  }

  // Assistive technology knows each field by its label and each grid by its visible columns.
  void fieldsAndGridsAreNamed() {
    SpoWorkbook w;
    VerifyDialogFieldsNamed(w.form3);
    // Label texts come from the same table that numbers the edits, so a new single value is
    // checked here without changing the test.
    for (const SpoSingleValue& value : kSpoSingleValues) {
      auto& field = Named<QLineEdit>(w.form2, QString("sDBEdit%1").arg(value.edit));
      QCOMPARE(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Name),
               QString::fromUtf8(value.label));
    }
    // Checked twice: first with no seeded row, then with one, since the reported cells depend on
    // the rows as well as on the columns.
    VerifyGridReportsVisibleColumns(w.Grid(1));
    w.SeedRow("1", 1, "08.01.01", "4");
    w.GridQuery(1).Reopen();
    VerifyGridReportsVisibleColumns(w.Grid(1));
  }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SpoLayoutTest)
#include "spo_layout_test.moc"
