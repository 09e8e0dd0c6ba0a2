#pragma once

#include <string>

// The profile's fields as they stand on screen, saved or not; the workbooks read them through
// this interface, which the profile form implements.
class OrganisationProfile {
 public:
  virtual ~OrganisationProfile() = default;
  virtual std::string ShortName() const = 0;  // sEdit2
  virtual std::string Inn() const = 0;        // MaskEdit1 text (ten characters)
  virtual std::string HeadName() const = 0;   // Edit2
};
