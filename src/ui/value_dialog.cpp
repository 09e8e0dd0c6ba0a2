/*
 * Builds the form shared by the value dialogs and keeps its two lookups on one entry. The
 * constructor takes what differs between dialogs from Setup, makes the controls and routes their
 * signals through ConnectGuarded. A choice in one lookup is carried to the other by key, while
 * saving and cancelling go to the virtual handlers of the derived dialog.
 */
#include "ui/value_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "ui/connect_guarded.h"
#include "ui/key_filter.h"
#include "ui/lookup_combo.h"
#include "ui/value_validator.h"
#include "ui/workbook_widgets.h"

namespace {
constexpr int kCodeWidth = 73;
constexpr int kNameWidth = 329;
constexpr int kDropDownRows = 10;

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  return label;
}

// 10 rows in its drop-down list, at least `width` wide.
LookupCombo* Lookup(DataSource& list, const char* name, const char* keyField, const char* listField,
                    int width, QWidget* parent) {
  auto* lookup = new LookupCombo(list, keyField, listField, parent);
  lookup->setObjectName(name);
  lookup->setMaxVisibleItems(kDropDownRows);
  // The substitute font may need more room than the designed width for a whole code.
  lookup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The designed width is a lower bound: with 73, a size hint of 60 gives 73 and one of 90 gives
  // 90. The hint is read once, here, so the width stays fixed whatever the list holds later.
  lookup->setFixedWidth(std::max(width, lookup->sizeHint().width()));
  return lookup;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setFont(TimesBold());
  button->setStyleSheet(QStringLiteral("color: blue;"));
  return button;
}
}  // namespace

ValueDialog::ValueDialog(Messages& messages, const Setup& setup) {
  setObjectName(setup.name);
  // CustomizeWindowHint drops the default title bar buttons, which leaves the title and the close
  // button named here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  if (setup.font) setFont(*setup.font);

  sLabel1 = Label("sLabel1", "Код специальности", this);
  sLabel1->setFont(TimesBold());
  // Both lookups get the same list and keyField, so a key read from one can be set in the other.
  sDBLookupComboBox1 =
      Lookup(setup.list, "sDBLookupComboBox1", setup.keyField, setup.codeField, kCodeWidth, this);
  sLabel2 = Label("sLabel2", "Специальность", this);
  sDBLookupComboBox2 =
      Lookup(setup.list, "sDBLookupComboBox2", setup.keyField, setup.nameField, kNameWidth, this);
  sLabel3 = Label("sLabel3", "Введите значение", this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  // This covers text that arrives without single key presses: pasting "12a,5" into an empty field
  // leaves "12,5".
  Edit1->setValidator(new ValueCharsValidator(Edit1));
  new CharacterKeyFilter(*Edit1, IsValueCharacter);
  sBitBtn1 = Button("sBitBtn1", "Сохранить", this);
  sBitBtn2 = Button("sBitBtn2", "Отменить", this);

  // Each field is known to assistive technology by the label before it.
  sDBLookupComboBox1->setAccessibleName(sLabel1->text());
  sDBLookupComboBox2->setAccessibleName(sLabel2->text());
  Edit1->setAccessibleName(sLabel3->text());

  sBitBtn1->setDefault(true);
  // An auto-default button becomes the default while it has the focus; with that off here, Enter
  // keeps meaning save.
  sBitBtn2->setAutoDefault(false);
  setTabOrder(sDBLookupComboBox1, sDBLookupComboBox2);
  setTabOrder(sDBLookupComboBox2, Edit1);
  setTabOrder(Edit1, sBitBtn1);
  setTabOrder(sBitBtn1, sBitBtn2);
  ConnectGuarded(sDBLookupComboBox1, &LookupCombo::clicked, this, messages,
                 &ValueDialog::sDBLookupComboBox1Click);
  ConnectGuarded(sDBLookupComboBox2, &LookupCombo::clicked, this, messages,
                 &ValueDialog::sDBLookupComboBox2Click);
  // The two button handlers are pure virtual here, so a click reaches the derived dialog's
  // version.
  ConnectGuarded(sBitBtn1, &QPushButton::clicked, this, messages, &ValueDialog::sBitBtn1Click);
  ConnectGuarded(sBitBtn2, &QPushButton::clicked, this, messages, &ValueDialog::sBitBtn2Click);
}

void ValueDialog::sDBLookupComboBox1Click() {
  sDBLookupComboBox2->SetKeyValue(sDBLookupComboBox1->KeyValue());
}

void ValueDialog::sDBLookupComboBox2Click() {
  sDBLookupComboBox1->SetKeyValue(sDBLookupComboBox2->KeyValue());
}

// Esc presses the cancel button rather than only closing the window.
void ValueDialog::keyPressEvent(QKeyEvent* event) {
  // click() emits the button's signal, so cancelling by Esc takes the same guarded path as the
  // mouse. Other keys must reach QDialog, which presses the default button on Enter.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    sBitBtn2->click();
  else
    QDialog::keyPressEvent(event);
}

QLineEdit* HiddenField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  // An explicitly hidden child stays hidden when its dialog is shown, yet its text can still be
  // set and read.
  field->hide();
  return field;
}

QLabel* HiddenLabel(const char* name, const char* caption, QWidget* parent) {
  QLabel* label = Label(name, caption, parent);
  label->hide();
  return label;
}
