#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The plain document model the engine fills and streams out as WordprocessingML. A value of -1
// (or 0 for sizes and fonts) means "not set": the text then takes the template's styles.

// Font names used in one document; formats refer to them by a small number.
class FontNames {
 public:
  uint16_t Id(const std::string& name);  // 1, 2, …
  const std::string& Name(uint16_t id) const { return names_[id - 1]; }

 private:
  std::vector<std::string> names_;
};

struct RunFormat {
  int8_t bold = -1;
  int8_t italic = -1;
  int8_t colorIndex = -1;
  int16_t halfPoints = 0;
  uint16_t font = 0;

  bool operator==(const RunFormat& other) const {
    return bold == other.bold && italic == other.italic && colorIndex == other.colorIndex &&
           halfPoints == other.halfPoints && font == other.font;
  }
  bool Empty() const { return *this == RunFormat{}; }
};

// What text has where it sets nothing, as far as the template's defaults and default styles make
// it certain. A property left unset (-1, 0, false) is not known and is always written.
struct FormatDefaults {
  RunFormat run;
  bool leftAligned = false;
  bool horizontal = false;  // table cells' text direction
};

struct ParagraphFormat {
  int8_t alignment = -1;
  int beforeLines = -1;  // hundredths of a line
  int afterLines = -1;
};

struct Run {
  RunFormat format;
  std::string text;
};

struct Paragraph {
  ParagraphFormat format;
  RunFormat mark;  // the paragraph mark's format: text appended at the end takes it
  std::vector<Run> runs;
};

struct TableCell {
  RunFormat format;
  int8_t alignment = -1;
  int8_t orientation = -1;
  uint16_t span = 1;  // grid columns covered; 0 once merged into the cell on its left
  std::string text;
};

// Checks shared by the selection and the cells; each throws OfficeError for a value the engine
// cannot write.
int8_t CheckedAlignment(int alignment);
int16_t CheckedHalfPoints(int points);
int8_t CheckedColorIndex(int index);
int8_t CheckedOrientation(int orientation);
