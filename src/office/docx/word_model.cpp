/*
 * Numbers the fonts of a document and checks values before they are narrowed into the model's
 * small fields, throwing OfficeError for those outside the supported range.
 */
#include "office/docx/word_model.h"

#include <algorithm>

#include "office/package/office_error.h"

namespace {
constexpr int kMaxPoints = 1638;  // the largest font size a word processor accepts
constexpr int kBlack = 1;
constexpr int kHorizontal = 0;
}  // namespace

// The number is the position in the list plus one, because 0 means "not set" in a format. The
// first name gets 1, a second one 2, and asking for the first again gives 1.
uint16_t FontNames::Id(const std::string& name) {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<uint16_t>(found - names_.begin() + 1);
  names_.push_back(name);
  return static_cast<uint16_t>(names_.size());
}

int8_t CheckedAlignment(int alignment) {
  if (alignment != 0 && alignment != 1) {
    throw OfficeError("Недопустимое выравнивание абзаца: " + std::to_string(alignment));
  }
  return static_cast<int8_t>(alignment);
}

int16_t CheckedHalfPoints(int points) {
  if (points < 1 || points > kMaxPoints) {
    throw OfficeError("Недопустимый размер шрифта: " + std::to_string(points));
  }
  // Sizes are stored in half-points; the largest, 1638, gives 3276, which fits in 16 bits.
  return static_cast<int16_t>(points * 2);
}

int8_t CheckedColorIndex(int index) {
  if (index != kBlack) throw OfficeError("Недопустимый цвет шрифта: " + std::to_string(index));
  return static_cast<int8_t>(index);
}

int8_t CheckedOrientation(int orientation) {
  if (orientation != kHorizontal) {
    throw OfficeError("Недопустимое направление текста: " + std::to_string(orientation));
  }
  return static_cast<int8_t>(orientation);
}
