#pragma once

#include <string>

#include "data/dataset.h"

// Controls bound to a data source hear of every change of its dataset.
class DataListener {
 public:
  virtual ~DataListener() = default;
  virtual void DataChanged(DataEvent event) = 0;
};

// The named binding point of a dataset ("D" + the dataset's name).
class DataSource {
 public:
  DataSource(std::string name, Dataset& dataset) : name_(std::move(name)), dataset_(dataset) {}
  const std::string& Name() const { return name_; }
  Dataset& DataSet() const { return dataset_; }
  void Subscribe(DataListener* listener) { dataset_.Subscribe(listener); }
  void Unsubscribe(DataListener* listener) { dataset_.Unsubscribe(listener); }

 private:
  std::string name_;
  Dataset& dataset_;
};
