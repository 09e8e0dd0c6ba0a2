#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "office/docx/word_model.h"

// Streams the model out as WordprocessingML fragments (elements with the "w:" prefix).

// Text as XML character data or attribute value: specials escaped, characters XML cannot hold
// dropped, bytes that are not UTF-8 replaced by U+FFFD, so the part always parses.
void AppendXmlText(std::string& out, std::string_view text);
void AppendInt(std::string& out, long value);

// "<w:rPr>…</w:rPr>" with the properties of `format` that differ from `known`, what the text
// has anyway; nothing when none does.
void AppendRunProperties(std::string& out, const RunFormat& format, const FontNames& fonts,
                         const RunFormat& known = {});
// One run; blanks are kept, a tab becomes <w:tab/>, a line end <w:br/>.
void AppendRun(std::string& out, const RunFormat& format, std::string_view text,
               const FontNames& fonts, const RunFormat& known = {});
// "<w:pPr>…</w:pPr>" with spacing, alignment and the paragraph mark's format, where they differ
// from `defaults`; nothing when none does.
void AppendParagraphProperties(std::string& out, const ParagraphFormat& format,
                               const RunFormat& mark, const FontNames& fonts,
                               const FormatDefaults& defaults);
void AppendParagraph(std::string& out, const Paragraph& paragraph, const FontNames& fonts,
                     const FormatDefaults& defaults);

// Parsing keeps a text that is blanks alone (xml:space="preserve").
constexpr unsigned kWordParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Characters as a word processor counts them (UTF-16 code units).
long Utf16Length(std::string_view text);
