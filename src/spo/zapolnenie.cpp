#include "zapolnenie.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "data/tdm.h"
#include "office/annexed_forms.h"
#include "office/select_folder.h"
#include "spo/dobred.h"
#include "spo/row_writes.h"
#include "spo/spo_export.h"
#include "spo/spo_grids.h"
#include "spo/spo_tabs.h"
#include "spo_report/spo_report.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/form_context.h"
#include "ui/handler_guard.h"
#include "ui/lookup_combo.h"
#include "ui/messages.h"
#include "ui/organisation_profile.h"
#include "ui/window_placement.h"
#include "ui/wrapping_tab_widget.h"

namespace {
constexpr int kGridWidth = 721;
constexpr int kGridHeight = 89;
constexpr int kButtonWidth = 233;
constexpr int kButtonHeight = 22;
constexpr int kHiddenWidth = 64;

constexpr const char* kNothingToDelete = "Нет записи для удаления!!!";
constexpr const char* kConfirmDelete = "Действительно хотите удалить запись?";
constexpr const char* kEmptyValue = "Нельзя сохранять пустой параметр!";

std::vector<GridColumn> GridColumns(const char* unit) {
  const auto hidden = [](const char* field) {
    return GridColumn{field, QString::fromUtf8(field), kHiddenWidth, true};
  };
  return {hidden("ID_Pokazatel"),
          hidden("FK_Org"),
          hidden("FK_Nomer_Pokazat"),
          hidden("FK_Spec"),
          {"Kod_Progr", QStringLiteral("Код специальности"), 120, false},
          {"Name_Progr", QStringLiteral("Название программы подготовки"), 400, false},
          {"Znachenie", QStringLiteral("Значение показателя (") + QString::fromUtf8(unit) + ")",
           150, false},
          hidden("God_Ycheta")};
}

QLabel* WrappedLabel(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

QString Numbered(const char* kind, int number) {
  return QString::fromUtf8(kind) + QString::number(number);
}
}  // namespace

TForm2::TForm2(TDM& dm, TForm3& form3, const OrganisationProfile& profile,
               const FormContext& context)
    : dm_(dm), form3_(form3), profile_(profile), context_(context) {
  setObjectName("Form2");
  setWindowTitle("Заполнение данных по форме IV.6а (Контрольные цифры приема) СПО");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  grids_.resize(kSpoGridCount);
  singleValues_.resize(std::size(kSpoSingleValues));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  sPageControl1 = new WrappingTabWidget(this);
  sPageControl1->setObjectName("sPageControl1");
  layout->addWidget(sPageControl1);

  std::vector<QVBoxLayout*> contents;
  for (int i = 0; i < static_cast<int>(std::size(kTabSheets)); ++i) contents.push_back(BuildTab(i));
  for (int i = 0; i < kTabItemCount; ++i) {
    const TabItem& item = kTabItems[i];
    for (size_t tab = 0; tab < std::size(kTabSheets); ++tab)
      if (kTabSheets[tab].number == item.tabSheet) AddItem(*contents[tab], item);
  }
  // The service group docks at the bottom of its tab; the other tabs keep their content on top.
  for (QVBoxLayout* content : contents)
    if (content->indexOf(sGroupBox1) < 0) content->addStretch();
  sDBEdit1 = singleValues_[0];
  sDBEdit2 = singleValues_[1];
  sDBEdit3 = singleValues_[2];
  sPageControl1->setCurrentIndex(0);

  resize(813, 776);
  CentreOnScreen(*this);
}

// A tab sheet holding one scroll box that fills it; returns the layout of the box's content.
QVBoxLayout* TForm2::BuildTab(int index) {
  const TabSheet& sheet = kTabSheets[index];
  auto* page = new QWidget;
  page->setObjectName(Numbered("sTabSheet", sheet.number));
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* box = new QScrollArea(page);
  box->setObjectName(Numbered("sScrollBox", index + 1));
  box->setWidgetResizable(true);
  auto* content = new QWidget;
  box->setWidget(content);
  pageLayout->addWidget(box);
  sPageControl1->addTab(page, QString::fromUtf8(sheet.caption));
  return new QVBoxLayout(content);
}

void TForm2::AddItem(QVBoxLayout& layout, const TabItem& item) {
  QWidget* parent = layout.parentWidget();
  switch (item.kind) {
    case TabItemKind::Title: {
      QLabel* title = WrappedLabel(item.text, parent);
      QFont font = title->font();
      font.setBold(true);
      title->setFont(font);
      layout.addWidget(title);
      break;
    }
    case TabItemKind::Text:
      layout.addWidget(WrappedLabel(item.text, parent));
      break;
    case TabItemKind::FundingText: {
      QLabel* funding = WrappedLabel(item.text, parent);
      funding->setStyleSheet(QStringLiteral("color: red;"));
      layout.addWidget(funding);
      break;
    }
    case TabItemKind::Grid:
      AddGrid(layout, item);
      break;
    case TabItemKind::SingleValue:
      AddSingleValue(layout, kSpoSingleValues[item.number]);
      break;
    case TabItemKind::AnnexedForms:
      AddAnnexedForms(layout);
      break;
    case TabItemKind::ServiceFunctions:
      AddServiceFunctions(layout);
      break;
  }
}

QPushButton* TForm2::HandlerButton(const QString& name, const QString& caption,
                                   std::function<void()> handler) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this,
          [this, handler = std::move(handler)] { Guarded(context_.messages, handler); });
  return button;
}

// The bold blue buttons under the grids and beside the single values.
QPushButton* TForm2::SpeedButton(int number, const char* caption, std::function<void()> handler) {
  QPushButton* button = HandlerButton(Numbered("sSpeedButton", number), QString::fromUtf8(caption),
                                      std::move(handler));
  button->setFixedSize(kButtonWidth, kButtonHeight);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  button->setStyleSheet(QStringLiteral("color: blue;"));
  return button;
}

void TForm2::AddGrid(QVBoxLayout& layout, const TabItem& item) {
  const SpoGrid& grid = kSpoGrids[item.number - 1];
  const SpoGridQuery& query = grid.Query();
  const char* label = item.text ? item.text : kProgrammeTypeLabels[query.type - 1];
  layout.addWidget(WrappedLabel(label, layout.parentWidget()));

  auto* view = new DataGrid(dm_.dataSource(std::string("D") + query.name), GridColumns(grid.unit),
                            layout.parentWidget());
  view->setObjectName(Numbered("DBGridEh", grid.grid));
  view->setFixedSize(kGridWidth, kGridHeight);
  grids_[grid.selector - 1] = view;
  layout.addWidget(view);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SpeedButton(grid.add, "Добавить запись", [this, &grid] { AddRecord(grid); }));
  buttons->addWidget(
      SpeedButton(grid.edit, "Редактировать запись", [this, &grid] { EditRecord(grid); }));
  buttons->addWidget(
      SpeedButton(grid.remove, "Удалить запись", [this, &grid] { DeleteRecord(grid); }));
  buttons->addStretch();
  layout.addLayout(buttons);
}

void TForm2::AddSingleValue(QVBoxLayout& layout, const SpoSingleValue& value) {
  QWidget* parent = layout.parentWidget();
  auto* row = new QHBoxLayout;
  row->addWidget(WrappedLabel(value.label, parent), 1);
  auto* field = new DataEdit(dm_.dataSource(std::string("D") + value.query), "Znachenie", parent);
  field->setObjectName(Numbered("sDBEdit", value.edit));
  singleValues_[&value - kSpoSingleValues] = field;
  row->addWidget(field);
  row->addWidget(
      SpeedButton(value.save, "Сохранить показатель", [this, &value] { SaveSingleValue(value); }));
  layout.addLayout(row);
}

void TForm2::AddAnnexedForms(QVBoxLayout& layout) {
  sGroupBox2 = new QGroupBox(QStringLiteral("Приложения"), layout.parentWidget());
  sGroupBox2->setObjectName("sGroupBox2");
  auto* buttons = new QVBoxLayout(sGroupBox2);
  // Stacked 32 pixels apart.
  constexpr int kPitch = 32, kHeight = 25;
  buttons->setSpacing(kPitch - kHeight);
  for (const AnnexedForm& form : kAnnexedForms) {
    QPushButton* button = HandlerButton(form.button, QString::fromUtf8(form.caption),
                                        [this, &form] { OpenAnnexed(form); });
    button->setFixedHeight(kHeight);
    buttons->addWidget(button);
  }
  layout.addWidget(sGroupBox2);
}

void TForm2::AddServiceFunctions(QVBoxLayout& layout) {
  // Docked at the bottom of the tab: everything above takes the free height.
  layout.addStretch();
  sGroupBox1 = new QGroupBox(QStringLiteral("Сервисные функции"), layout.parentWidget());
  sGroupBox1->setObjectName("sGroupBox1");
  auto* group = new QVBoxLayout(sGroupBox1);
  group->addWidget(
      HandlerButton("sSpeedButton139", QStringLiteral("Сформировать отчет в формате Word"),
                    [this] { sSpeedButton139Click(); }),
      0, Qt::AlignLeft);
  group->addWidget(new QLabel(QStringLiteral("Укажите папку для выгрузки:")));
  auto* folder = new QHBoxLayout;
  sEdit1 = new QLineEdit(QString::fromStdString(FileSystemRoot()));
  sEdit1->setObjectName("sEdit1");
  folder->addWidget(sEdit1, 1);
  folder->addWidget(
      HandlerButton("sButton1", QStringLiteral("Открыть"), [this] { sButton1Click(); }));
  group->addLayout(folder);
  group->addWidget(HandlerButton("sSpeedButton140", QStringLiteral("Выгрузить файл для МО ВК"),
                                 [this] { sSpeedButton140Click(); }),
                   0, Qt::AlignLeft);
  layout.addWidget(sGroupBox1);
}

void TForm2::OpenAnnexed(const AnnexedForm& form) {
  OpenAnnexedForm(context_.messages, context_.desktop, context_.programFolder, profile_.ShortName(),
                  form.spoTemplate);
}

void TForm2::sSpeedButton139Click() {
  RunSpoReport(dm_, context_.messages, context_.desktop, context_.programFolder,
               profile_.ShortName(),
               {sDBEdit1->text().toStdString(), sDBEdit2->text().toStdString(),
                sDBEdit3->text().toStdString()});
}

void TForm2::sButton1Click() {
  if (const std::optional<std::string> folder = ChooseSpoExportFolder(context_.folders))
    sEdit1->setText(QString::fromStdString(*folder));
}

void TForm2::sSpeedButton140Click() {
  RunSpoExport(dm_, context_.messages, context_.programFolder, sEdit1->text().toStdString(),
               profile_.Inn(), profile_.HeadName());
}

void TForm2::SetDataTabsEnabled(bool enabled) {
  for (int i = 0; i < sPageControl1->count(); ++i) {
    if (sPageControl1->widget(i)->objectName() != "sTabSheet1")
      sPageControl1->setTabEnabled(i, enabled);
  }
}

bool TForm2::DataTabEnabled(int sheetNumber) const {
  auto* page = sPageControl1->findChild<QWidget*>(Numbered("sTabSheet", sheetNumber));
  return page && sPageControl1->isTabEnabled(sPageControl1->indexOf(page));
}

// Q_Spec_sluj holds the programme type alone on its line 3.
void TForm2::LoadProgrammes(int type) {
  Query& programmes = dm_.Q_Spec_sluj;
  programmes.Close();
  programmes.SetSqlLine(3, std::to_string(type));
  programmes.Open();
}

void TForm2::ShowDialog() {
  form3_.show();
  form3_.raise();
  form3_.activateWindow();
}

void TForm2::AddRecord(const SpoGrid& grid) {
  const SpoGridQuery& query = grid.Query();
  LoadProgrammes(query.type);
  form3_.Edit4->setText(QString::fromUtf8(query.indicator));
  form3_.Edit3->setText(QString::number(query.type));
  form3_.setWindowTitle(QStringLiteral("Добавить запись"));
  form3_.Edit2->setText(QStringLiteral("0"));
  form3_.Edit5->setText(QString::number(grid.selector));
  ShowDialog();
}

void TForm2::EditRecord(const SpoGrid& grid) {
  const std::string key = grids_[grid.selector - 1]->ColumnText(0);
  if (key.empty()) return;
  LoadProgrammes(grid.Query().type);
  form3_.setWindowTitle(QStringLiteral("Редактировать запись"));
  form3_.Edit2->setText(QStringLiteral("1"));
  form3_.SetEditedRowKey(key);
  const Query& rows = *dm_.SpoGridQueries()[grid.selector - 1];
  form3_.sDBLookupComboBox1->SetKeyValue(std::to_string(KeyAsInteger(rows.FieldText(3))));
  form3_.sDBLookupComboBox1Click();
  form3_.Edit1->setText(QString::fromStdString(rows.FieldText(7)));
  form3_.Edit5->setText(QString::number(grid.selector));
  ShowDialog();
}

void TForm2::DeleteRecord(const SpoGrid& grid) {
  if (grids_[grid.selector - 1]->ColumnText(0).empty()) {
    context_.messages.Information(kNothingToDelete);
    return;
  }
  if (!context_.messages.Warning(kConfirmDelete)) return;
  Query& rows = *dm_.SpoGridQueries()[grid.selector - 1];
  {
    TableWrite write(dm_.TPokaz_Org, "ID_Pokazatel=" + rows.FieldText(0));
    dm_.TPokaz_Org.Delete();
  }
  dm_.TPokaz_Org.Reopen();
  rows.Reopen();
}

void TForm2::SaveSingleValue(const SpoSingleValue& value) {
  const std::string text = singleValues_[&value - kSpoSingleValues]->text().toStdString();
  if (text.empty()) {
    context_.messages.Information(kEmptyValue);
    return;
  }
  Dataset& table = dm_.TDop_Pokaz;
  {
    TableWrite write(table, std::string("FK_Nomer_Pokazat=") + value.indicator);
    table.Edit();
    table.SetFieldText("Znachenie", text);
    table.Post();
  }
  table.Reopen();
  dm_.query(value.query).Reopen();
}
