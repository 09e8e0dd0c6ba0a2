/*
 * Checks non-ASCII bytes one sequence at a time and supplies the entities for markup characters,
 * so that text of unknown quality can be written into XML.
 */
#include "office/package/xml_utf8.h"

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at text[i] holding a character XML allows, or 0.
size_t ValidSequenceLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length;
  char32_t code;
  // Below 0xC2 stand continuation bytes and the leads 0xC0 and 0xC1, which could begin only
  // overlong forms; two-byte sequences therefore need no overlong test below.
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead < 0xF0) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead < 0xF5) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool nonCharacter = code == 0xFFFE || code == 0xFFFF;
  if (overlong || surrogate || nonCharacter || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

size_t AppendNonAsciiCharacter(std::string& out, std::string_view text, size_t i) {
  const size_t length = ValidSequenceLength(text, i);
  if (length == 0) {
    out += kReplacement;
    // One byte is skipped, so a cut-off E2 82 becomes two replacement characters.
    return 1;
  }
  out.append(text.data() + i, length);
  return length;
}

const char* MarkupEntity(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      return nullptr;
  }
}
