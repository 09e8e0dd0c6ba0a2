#pragma once

#include <string>

#include "office/docx/word_model.h"

// The formats a template gives body paragraphs and the cells of a table without a style of its
// own, read from its styles part ("" when it has none: nothing is known).
struct DocumentDefaults {
  FormatDefaults body;
  FormatDefaults cell;
};

DocumentDefaults ReadDocumentDefaults(const std::string& stylesXml, FontNames& fonts);
