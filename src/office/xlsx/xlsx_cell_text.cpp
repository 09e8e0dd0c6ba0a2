/*
 * Converts between what a user types and what a sheet part stores: decimals with a comma, cell
 * text with its escapes, and column numbers as letters.
 */
#include "office/xlsx/xlsx_cell_text.h"

#include <cctype>
#include <cstdio>

#include "office/package/xml_utf8.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// "_x0041_" in the text itself must not read back as an escape.
bool StartsEscapeLookalike(const std::string& text, size_t i) {
  // The pattern is seven characters long: an underscore, x, four hex digits and an underscore. The
  // length test comes first, so the indexing below stays inside the text.
  if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') {
    return false;
  }
  for (size_t k = i + 2; k < i + 6; ++k) {
    if (!IsHexDigit(text[k])) return false;
  }
  return true;
}

void AppendEscape(std::string& out, unsigned char code) {
  // The seven characters of an escape and the terminating zero fill the buffer exactly.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "_x%04X_", code);
  out += buffer;
}
}  // namespace

std::optional<std::string> RussianDecimalValue(const std::string& text) {
  const size_t comma = text.find(',');
  const std::string whole = text.substr(0, comma);
  const std::string fraction = comma == std::string::npos ? "" : text.substr(comma + 1);
  for (char c : whole) {
    if (!IsDigit(c)) return std::nullopt;
  }
  // A second comma lands in the fraction and fails here, so "1,2,3" stays text, as do signs and
  // spaces.
  for (char c : fraction) {
    if (!IsDigit(c)) return std::nullopt;
  }
  // "007" stays text and keeps its zeros, while "0" and "0,25" pass.
  if (whole.size() > 1 && whole[0] == '0') return std::nullopt;
  if (comma == std::string::npos) {
    if (whole.empty()) return std::nullopt;
    return whole;
  }
  if (fraction.empty()) return std::nullopt;
  // ",5" has an empty whole part and becomes "0.5"; "12," was turned away above.
  return (whole.empty() ? "0" : whole) + "." + fraction;
}

void AppendCellText(std::string& out, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto code = static_cast<unsigned char>(c);
    if (const char* entity = MarkupEntity(c)) {
      out += entity;
      continue;
    }
    switch (c) {
      case '\t':
      case '\n':
        out += c;
        break;
      case '\r':
        out += "&#13;";  // a bare CR would read back as a line feed
        break;
      default:
        if (code >= 0x80) {
          // The loop adds one itself: for a three-byte character `i` moves by two here and by one
          // there.
          i += AppendNonAsciiCharacter(out, text, i) - 1;
        } else if (code < 0x20 || code == 0x7F) {
          AppendEscape(out, code);
        } else if (StartsEscapeLookalike(text, i)) {
          // Escaping the first underscore is enough: "_x0041_" is written as "_x005F_x0041_",
          // which reads back as the original text.
          AppendEscape(out, '_');
        } else {
          out += c;
        }
    }
  }
}

bool NeedsPreservedSpace(const std::string& text) {
  if (text.empty()) return false;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  return blank(text.front()) || blank(text.back());
}

std::string ColumnLetters(int column) {
  std::string letters;
  // Letters count from 1 with no zero digit, hence the subtraction. For 28, 27 % 26 gives B and 27
  // / 26 leaves 1, which gives A: "AB". A column below 1 gives an empty string.
  for (int rest = column; rest > 0; rest = (rest - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  }
  return letters;
}
