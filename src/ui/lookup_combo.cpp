/*
 * Copies a dataset's rows into a combo box, with keys_ running parallel to the items so that an
 * item's index finds its key. The held key lives in key_, apart from the box's selection, which
 * lets Reload empty the list and ShowKey find the row again.
 */
#include "ui/lookup_combo.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <algorithm>

LookupCombo::LookupCombo(DataSource& list, std::string keyField, std::string listField,
                         QWidget* parent)
    : QComboBox(parent),
      list_(list),
      keyField_(std::move(keyField)),
      listField_(std::move(listField)) {
  // A plain list that honours maxVisibleItems, whatever the style's own popup does.
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  list_.Subscribe(this);
  // Qt emits activated only for a user's choice, so setCurrentIndex calls from code never reach
  // Chosen.
  connect(this, qOverload<int>(&QComboBox::activated), this, &LookupCombo::Chosen);
  Reload();
}

LookupCombo::~LookupCombo() { list_.Unsubscribe(this); }

void LookupCombo::SetKeyValue(const std::string& key) {
  key_ = key;
  ShowKey();
}

void LookupCombo::DataChanged(DataEvent event) {
  // Other events leave the list as it is, so changed rows appear only after the dataset is opened
  // again.
  if (event == DataEvent::Opened || event == DataEvent::Closed) Reload();
}

// The list drops down as wide as its longest item, however narrow the box.
void LookupCombo::showPopup() {
  QAbstractItemView* list = view();
  list->setMinimumWidth(std::max(width(), list->sizeHintForColumn(0) +
                                              list->verticalScrollBar()->sizeHint().width() +
                                              2 * list->frameWidth()));
  QComboBox::showPopup();
}

void LookupCombo::Reload() {
  clear();
  keys_.clear();
  const Dataset& dataset = list_.DataSet();
  if (dataset.Active()) {
    const int keyPosition = dataset.FieldIndex(keyField_);
    const int listPosition = dataset.FieldIndex(listField_);
    QStringList items;
    for (int row = 0; row < dataset.RecordCount(); ++row) {
      keys_.push_back(dataset.RowFieldText(row, keyPosition));
      items << QString::fromStdString(dataset.RowFieldText(row, listPosition));
    }
    addItems(items);
  }
  // Qt selects the first item added to an empty box; this replaces that with the held key's row or
  // with none.
  ShowKey();
}

void LookupCombo::ShowKey() {
  // With keys 5, 8, 12 and key_ 8 the index is 1; of duplicate keys the first is shown.
  const auto found = std::find(keys_.begin(), keys_.end(), key_);
  setCurrentIndex(key_.empty() || found == keys_.end() ? -1
                                                       : static_cast<int>(found - keys_.begin()));
}

void LookupCombo::Chosen(int index) {
  if (index < 0 || index >= static_cast<int>(keys_.size())) return;
  key_ = keys_[index];
  emit clicked();
}
