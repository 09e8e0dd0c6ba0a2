/*
 * Turns paragraphs and runs into WordprocessingML by appending to one string the caller owns, so
 * elements nest simply through the order of the calls. A paragraph writes its properties and then
 * its runs; a run writes its properties and then its text, cut at tabs and line ends. Formatting
 * is written only where it differs from a known baseline, which for a paragraph is the document's
 * defaults. Nothing is kept between calls.
 */
#include "office/docx/word_xml.h"

#include <charconv>

#include "office/package/xml_utf8.h"

namespace {
// Indexed by a paragraph's alignment, 0 for left and 1 for center; a further alignment needs its
// entry here first.
constexpr const char* kJustification[] = {"left", "center"};

void OpenText(std::string& out) { out += "<w:t xml:space=\"preserve\">"; }

// `format` without what `known` already gives.
RunFormat Differing(RunFormat format, const RunFormat& known) {
  // An equal field goes back to its unset value: -1 where 0 is a real setting, 0 for size and
  // font. With bold 1 known, a wanted 1 becomes -1 and is left out, while a wanted 0 stays and is
  // written as an explicit "off".
  if (format.bold == known.bold) format.bold = -1;
  if (format.italic == known.italic) format.italic = -1;
  if (format.colorIndex == known.colorIndex) format.colorIndex = -1;
  if (format.halfPoints == known.halfPoints) format.halfPoints = 0;
  if (format.font == known.font) format.font = 0;
  return format;
}
}  // namespace

void AppendXmlText(std::string& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The cast above matters: as a signed char, a byte from 0x80 up would be negative and miss
    // this test. The helper's result moves i past the bytes it dealt with.
    if (c >= 0x80) {
      i += AppendNonAsciiCharacter(out, text, i);
      continue;
    }
    if (const char* entity = MarkupEntity(static_cast<char>(c))) {
      out += entity;
    } else if (c == '"') {
      // Font names pass through here into double-quoted attributes, where a bare quote would end
      // the value early.
      out += "&quot;";
    } else if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
      out += static_cast<char>(c);
    }
    ++i;
  }
}

void AppendInt(std::string& out, long value) {
  char digits[24];
  // A 64-bit value takes at most 20 characters with its sign, so the buffer suffices. to_chars
  // writes no terminator, hence the append up to result.ptr.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void AppendRunProperties(std::string& out, const RunFormat& wanted, const FontNames& fonts,
                         const RunFormat& known) {
  const RunFormat format = Differing(wanted, known);
  if (format.Empty()) return;
  out += "<w:rPr>";
  // The schema fixes the order of the children of w:rPr: fonts, bold, italic, colour, size.
  if (format.font != 0) {
    const std::string& name = fonts.Name(format.font);
    // Each later literal first closes the quote of the attribute before it; the last one is closed
    // after the loop.
    for (const char* attribute : {"<w:rFonts w:ascii=\"", "\" w:hAnsi=\"", "\" w:cs=\""}) {
      out += attribute;
      AppendXmlText(out, name);
    }
    out += "\"/>";
  }
  if (format.bold >= 0)
    out += format.bold ? "<w:b/><w:bCs/>" : "<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/>";
  if (format.italic >= 0)
    out += format.italic ? "<w:i/><w:iCs/>" : "<w:i w:val=\"0\"/><w:iCs w:val=\"0\"/>";
  if (format.colorIndex >= 0) out += "<w:color w:val=\"000000\"/>";  // index 1, the only one set
  if (format.halfPoints > 0) {
    for (const char* element : {"<w:sz w:val=\"", "<w:szCs w:val=\""}) {
      out += element;
      AppendInt(out, format.halfPoints);
      out += "\"/>";
    }
  }
  out += "</w:rPr>";
}

void AppendRun(std::string& out, const RunFormat& format, std::string_view text,
               const FontNames& fonts, const RunFormat& known) {
  out += "<w:r>";
  AppendRunProperties(out, format, fonts, known);
  size_t start = 0;
  // Runs one step past the last character so that the text after the last separator is written
  // too. "a\tb" gives a w:t with "a", a w:tab and a w:t with "b".
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    const char c = end ? '\0' : text[i];
    if (!end && c != '\t' && c != '\n' && c != '\r') continue;
    if (i > start) {
      OpenText(out);
      AppendXmlText(out, text.substr(start, i - start));
      out += "</w:t>";
    }
    if (c == '\t') out += "<w:tab/>";
    // "\r\n" makes one break: the "\r" is passed over and the "\n" writes it. A "\r" on its own
    // writes its own break.
    if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      out += "<w:br/>";
    }
    start = i + 1;
  }
  out += "</w:r>";
}

void AppendParagraphProperties(std::string& out, const ParagraphFormat& format,
                               const RunFormat& mark, const FontNames& fonts,
                               const FormatDefaults& defaults) {
  const bool spacing = format.beforeLines >= 0 || format.afterLines >= 0;
  // Left is written only to override defaults that are not left; center is written whenever it is
  // set.
  const bool alignment = format.alignment > 0 || (format.alignment == 0 && !defaults.leftAligned);
  // Worked out before anything is written, so that a paragraph with nothing to say gets no empty
  // w:pPr.
  const bool markFormat = !Differing(mark, defaults.run).Empty();
  if (!spacing && !alignment && !markFormat) return;
  out += "<w:pPr>";
  if (spacing) {
    out += "<w:spacing";
    if (format.beforeLines >= 0) {
      out += " w:beforeLines=\"";
      AppendInt(out, format.beforeLines);
      out += '"';
    }
    if (format.afterLines >= 0) {
      out += " w:afterLines=\"";
      AppendInt(out, format.afterLines);
      out += '"';
    }
    out += "/>";
  }
  if (alignment) {
    out += "<w:jc w:val=\"";
    out += kJustification[format.alignment];
    out += "\"/>";
  }
  AppendRunProperties(out, mark, fonts, defaults.run);
  out += "</w:pPr>";
}

void AppendParagraph(std::string& out, const Paragraph& paragraph, const FontNames& fonts,
                     const FormatDefaults& defaults) {
  out += "<w:p>";
  AppendParagraphProperties(out, paragraph.format, paragraph.mark, fonts, defaults);
  for (const Run& run : paragraph.runs) AppendRun(out, run.format, run.text, fonts, defaults.run);
  out += "</w:p>";
}

long Utf16Length(std::string_view text) {
  long length = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Counts the bytes that start a character, and those of four-byte characters twice. "aя"
    // followed by an emoji is 1 + 2 + 4 bytes and gives 1 + 1 + 2 = 4.
    if ((byte & 0xC0) != 0x80) ++length;
    if (byte >= 0xF0) ++length;  // a surrogate pair
  }
  return length;
}
