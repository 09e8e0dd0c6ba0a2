#pragma once

#include <stdexcept>

// A failure of the document or spreadsheet engine (missing or broken template, failed save).
class OfficeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
