#pragma once

#include <optional>
#include <string>

// What a spreadsheet on a Russian desktop keeps as a number when text is typed into a cell
// without the text format: digits with an optional decimal comma, no leading zero ("12", "12,5",
// ",5", "0,25"). Returns the value in the file's number form ("12.5", "0.5"), or nothing.
std::optional<std::string> RussianDecimalValue(const std::string& text);

// Appends `text` as the content of an XML element: markup characters as entities, control
// characters XML cannot carry as the workbook's _xHHHH_ escapes, so the text reads back exactly;
// bytes that are not UTF-8 become U+FFFD, as in documents.
void AppendCellText(std::string& out, const std::string& text);

// Whether a text element needs xml:space="preserve" to keep its blanks.
bool NeedsPreservedSpace(const std::string& text);

// "A", "B" … "Z", "AA" …: the column part of a cell reference (column from 1).
std::string ColumnLetters(int column);
