#pragma once

#include <stdexcept>
#include <string>

// Every failure of the data layer: carries the database engine's own message.
class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
