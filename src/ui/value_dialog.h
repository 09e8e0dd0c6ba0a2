#pragma once

#include <QDialog>
#include <QFont>
#include <optional>
#include <string>

class DataSource;
class LookupCombo;
class Messages;
class QLabel;
class QLineEdit;
class QPushButton;

// What both value dialogs share: the entry chosen in two lookups over one list, by code and by
// name, each following the other; the value; "Сохранить", pressed by Enter, and "Отменить",
// pressed by Esc. The workbook fills a dialog's hidden parameter fields before it shows it.
class ValueDialog : public QDialog {
  Q_OBJECT
 public:
  QLabel* sLabel1;
  LookupCombo* sDBLookupComboBox1;  // by code: the chosen entry
  QLabel* sLabel2;
  LookupCombo* sDBLookupComboBox2;  // by name
  QLabel* sLabel3;
  QLineEdit* Edit1;       // the value
  QPushButton* sBitBtn1;  // "Сохранить"
  QPushButton* sBitBtn2;  // "Отменить"

  void sDBLookupComboBox1Click();
  void sDBLookupComboBox2Click();
  virtual void sBitBtn1Click() = 0;  // save
  virtual void sBitBtn2Click() = 0;  // cancel

 protected:
  struct Setup {
    const char* name;  // the object name
    DataSource& list;
    const char* keyField;
    const char* codeField;  // what sDBLookupComboBox1 lists
    const char* nameField;  // what sDBLookupComboBox2 lists
    // Set before the controls are made, so that they are sized for it; none: the application's.
    std::optional<QFont> font;
  };
  // Makes the shared controls and runs each handler inside the handler guard when its control
  // fires: a user's choice in a lookup, a click of a button.
  ValueDialog(Messages& messages, const Setup& setup);

  void keyPressEvent(QKeyEvent* event) override;
};

// The grid row "Редактировать запись" opens a value dialog for, as its grid query holds it.
struct EditedRow {
  std::string key;    // the row's key
  std::string entry;  // FK_Spec: the entry the lookups show
  std::string value;  // Znachenie
};

// A hidden parameter field of a value dialog, and the hidden label beside it.
QLineEdit* HiddenField(const char* name, QWidget* parent);
QLabel* HiddenLabel(const char* name, const char* caption, QWidget* parent);
