/*
 * Shows and edits the organisation's details and opens the СПО and ВО windows from them. The
 * window has two states, recorded and not recorded, which SetOrganisationRecorded switches; the
 * caption of sBitBtn1 holds the state and decides whether a click inserts or updates. Saving
 * checks the texts first and then hands them to the database functions as one OrganisationTexts.
 * Closing this window ends the program's event loop.
 */
#include "app/dobredspec.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <initializer_list>
#include <iterator>

#include "app/form_fonts.h"
#include "app/inn_edit.h"
#include "app/organisation_record.h"
#include "services/form_context.h"
#include "spo/zapolnenie.h"
#include "ui/connect_guarded.h"
#include "ui/window_placement.h"
#include "ui/workbook_widgets.h"
#include "vo/zapolnenie_vpo.h"

namespace {
// Client area of a sizeable 784 × 377 window.
constexpr int kClientWidth = 768;
constexpr int kClientHeight = 339;
constexpr int kFieldHeight = 27;
// The client width less the layout's side margins: 768 - 8 - 15 = 745.
constexpr int kButtonWidth = 745;
constexpr int kButtonHeight = 25;
constexpr int kEdit2Width = 208;
constexpr int kRowSpacing = 13;
constexpr int kButtonSpacing = 15;
constexpr int kLabelGap = 6;
const char kInnHint[] = "10 знаков";
const char kBadInn[] = "Введите корректно ИНН организации!!!";
const char kIncomplete[] = "Введите все данные об организации!!!";

QLabel* Label(QWidget* parent, const char* name, const char* text, int width) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setFont(PixelFont(kTimesNewRoman, kFormFontPixels, true));
  label->setMinimumWidth(width);
  SetTextColour(*label, LabelColour());
  return label;
}

// A template because the INN field is an InnEdit and the others are plain QLineEdits; the returned
// pointer keeps the exact type. The palette is set to black on white, whatever the system theme
// gives.
template <typename Edit>
Edit* Field(QWidget* parent, const char* name) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->setFont(PixelFont(kTimesNewRoman, kFormFontPixels, false));
  edit->setFixedHeight(kFieldHeight);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  edit->setPalette(palette);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* family) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  button->setFont(PixelFont(family, kFormFontPixels, true));
  button->setFixedSize(kButtonWidth, kButtonHeight);
  return button;
}

// Each field is known to assistive technology by the label before it.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->setSpacing(kLabelGap);
  // Holds the label directly before the current widget, or null after a field. In the row sLabel2,
  // Edit2, sLabel4, MaskEdit1, Edit2 is named by sLabel2 and MaskEdit1 by sLabel4. Labels get
  // stretch 0 and fields 1, so the fields take the spare width.
  const QLabel* label = nullptr;
  for (QWidget* widget : widgets) {
    if (!qobject_cast<QLabel*>(widget) && label) widget->setAccessibleName(label->text());
    label = qobject_cast<QLabel*>(widget);
    row->addWidget(widget, label ? 0 : 1);
  }
  return row;
}
}  // namespace

// KvotarApplication constructs Form5 after this form, so form5 may only be bound here, not used.
TForm4::TForm4(TDM& dm, TForm2& form2, TForm5& form5, const FormContext& context)
    : dm_(dm), form2_(form2), form5_(form5), context_(context) {
  setObjectName("Form4");
  setWindowTitle(QString::fromUtf8("Пользователь"));
  resize(kClientWidth, kClientHeight);
  // Must come before the connections, since it creates the buttons and fields they refer to.
  BuildLayout();

  ConnectGuarded(sBitBtn1, &QPushButton::clicked, this, context_.messages, &TForm4::sBitBtn1Click);
  ConnectGuarded(sBitBtn2, &QPushButton::clicked, this, context_.messages, &TForm4::sBitBtn2Click);
  ConnectGuarded(sBitBtn3, &QPushButton::clicked, this, context_.messages, &TForm4::sBitBtn3Click);
  // sBitBtn1 is the default button: Enter in a field presses it.
  for (QLineEdit* field : {Edit1, Edit2, static_cast<QLineEdit*>(MaskEdit1), Edit3, sEdit2}) {
    connect(field, &QLineEdit::returnPressed, sBitBtn1, &QPushButton::click);
  }
}

void TForm4::BuildLayout() {
  Edit1 = Field<QLineEdit>(this, "Edit1");
  Edit2 = Field<QLineEdit>(this, "Edit2");
  Edit2->setFixedWidth(kEdit2Width);
  MaskEdit1 = Field<InnEdit>(this, "MaskEdit1");
  MaskEdit1->setToolTip(QString::fromUtf8(kInnHint));
  Edit3 = Field<QLineEdit>(this, "Edit3");
  sEdit2 = Field<QLineEdit>(this, "sEdit2");

  sBitBtn1 = Button(this, "sBitBtn1", kSaveNewCaption, kTimesNewRoman);
  sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  sBitBtn1->setDefault(true);
  sBitBtn2 = Button(this, "sBitBtn2", "СПО", kMsSansSerif);
  sBitBtn3 = Button(this, "sBitBtn3", "ВО", kMsSansSerif);

  auto* fields = new QVBoxLayout;
  fields->setSpacing(kRowSpacing);
  fields->addLayout(Row({Label(this, "sLabel1", "Название организации:", 168), Edit1}));
  fields->addLayout(Row({Label(this, "sLabel2", "ФИО руководителя:", 148), Edit2,
                         Label(this, "sLabel4", "ИНН", 36), MaskEdit1}));
  fields->addLayout(Row({Label(this, "sLabel3", "Адрес:", 47), Edit3}));
  fields->addLayout(Row({Label(this, "sLabel95", "Сокращенное название ОО:", 201), sEdit2}));

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(kButtonSpacing);
  for (QPushButton* button : {sBitBtn1, sBitBtn2, sBitBtn3}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 22, 15, 8);
  layout->setSpacing(kButtonSpacing);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->addStretch();

  // Tab goes through the rows from top to bottom and from left to right within a row, then through
  // the buttons.
  QWidget* focusOrder[] = {Edit1, Edit2, MaskEdit1, Edit3, sEdit2, sBitBtn1, sBitBtn2, sBitBtn3};
  for (size_t i = 1; i < std::size(focusOrder); ++i) {
    setTabOrder(focusOrder[i - 1], focusOrder[i]);
  }
}

std::string TForm4::ShortName() const { return sEdit2->text().toStdString(); }
std::string TForm4::Inn() const { return MaskEdit1->MaskedText().toStdString(); }
std::string TForm4::HeadName() const { return Edit2->text().toStdString(); }

// The initialiser is positional: name, address, director, INN, short name. The address from Edit3
// therefore comes second, unlike its place in the window.
OrganisationTexts TForm4::Texts() const {
  return {Edit1->text().toStdString(), Edit3->text().toStdString(), HeadName(), Inn(), ShortName()};
}

// Filling the fields also marks the organisation as recorded, so the next save updates it instead
// of inserting another.
void TForm4::ShowOrganisation(const OrganisationTexts& texts) {
  Edit1->setText(QString::fromStdString(texts.name));
  Edit2->setText(QString::fromStdString(texts.director));
  Edit3->setText(QString::fromStdString(texts.address));
  MaskEdit1->setText(QString::fromStdString(texts.inn));
  sEdit2->setText(QString::fromStdString(texts.shortName));
  SetOrganisationRecorded(true);
}

void TForm4::ClearOrganisation() {
  // The cast gives the list a single element type, as MaskEdit1 is an InnEdit pointer.
  for (QLineEdit* field : {Edit1, Edit2, Edit3, static_cast<QLineEdit*>(MaskEdit1)}) field->clear();
  SetOrganisationRecorded(false);
}

// The caption set here is what sBitBtn1Click compares, so changing it elsewhere would change how
// the next click saves. The СПО and ВО buttons are shown only for a recorded organisation, and
// Form2 is told of the same state.
void TForm4::SetOrganisationRecorded(bool recorded) {
  sBitBtn1->setText(QString::fromUtf8(recorded ? kSaveChangesCaption : kSaveNewCaption));
  form2_.SetOrganisationRecorded(recorded);
  sBitBtn2->setVisible(recorded);
  sBitBtn3->setVisible(recorded);
}

void TForm4::sBitBtn1Click() {
  const OrganisationTexts texts = Texts();
  // Checked on the masked text before the test for empty fields, so an INN containing a space gets
  // its own message even when other fields are empty.
  if (texts.inn.find(' ') != std::string::npos) {
    context_.messages.Information(kBadInn);
    return;
  }
  for (const std::string* text :
       {&texts.name, &texts.director, &texts.address, &texts.inn, &texts.shortName}) {
    if (text->empty()) {
      context_.messages.Information(kIncomplete);
      return;
    }
  }
  if (sBitBtn1->text() == QString::fromUtf8(kSaveNewCaption)) {
    // If this throws, the caption stays as it was and the next click tries to insert again.
    RecordNewOrganisation(dm_, texts);
    SetOrganisationRecorded(true);
  }
  // Compares the caption afresh: after a first save it has just changed, so the same click goes on
  // to update the new record with the same texts.
  if (sBitBtn1->text() == QString::fromUtf8(kSaveChangesCaption)) UpdateOrganisation(dm_, texts);
}

void TForm4::sBitBtn2Click() {
  // With an empty name the click does nothing, though the button is visible.
  if (!Edit1->text().isEmpty()) ShowInFront(form2_);
}

void TForm4::sBitBtn3Click() {
  if (!Edit1->text().isEmpty()) ShowInFront(form5_);
}

void TForm4::showEvent(QShowEvent* event) {
  // Centred on the first showing only, so a window the user has moved keeps its place when shown
  // again.
  if (!placed_) {
    CentreOnScreen(*this);
    placed_ = true;
  }
  QWidget::showEvent(event);
}

void TForm4::closeEvent(QCloseEvent* event) {
  event->accept();
  // Leaves the event loop with code 0 even if other windows are still open.
  QCoreApplication::exit(0);
}
