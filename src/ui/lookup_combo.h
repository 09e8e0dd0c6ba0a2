#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "data/data_source.h"

// A drop-down list of a data source's rows shown by one field, holding a key value of another.
// It shows nothing when the key is not in the list and keeps its key when the list is reloaded.
class LookupCombo : public QComboBox, public DataListener {
  Q_OBJECT
 public:
  LookupCombo(DataSource& list, std::string keyField, std::string listField,
              QWidget* parent = nullptr);
  ~LookupCombo() override;

  const std::string& KeyValue() const { return key_; }  // "" when none
  // From code: shows the row with `key`, raises no click.
  void SetKeyValue(const std::string& key);

  void DataChanged(DataEvent event) override;
  void showPopup() override;

 signals:
  // Only a choice made by the user.
  void clicked();

 private:
  void Reload();
  void ShowKey();
  void Chosen(int index);

  DataSource& list_;
  std::string keyField_, listField_;
  std::vector<std::string> keys_;  // key of each item
  std::string key_;
};
