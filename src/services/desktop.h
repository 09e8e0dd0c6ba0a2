#pragma once

#include <string>

// The desktop that opens generated documents for the user.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // Whether this machine has a program that opens word-processing documents.
  virtual bool CanOpenDocuments() const = 0;
  // Asks the desktop to open `path`, without waiting; false when nothing could be started for it.
  virtual bool OpenDocument(const std::string& path) = 0;
};
