#pragma once

#include <stdexcept>
#include <string>

// Every failure of the data layer, with the text the error box shows: in Russian, followed by the
// database engine's own message where the engine failed.
class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
