/*
 * Reads a CSV file whole, splits it into records of text fields, checks each record against the
 * header's width and drops the header. Failures are thrown as std::runtime_error.
 */
#include "data/maker/csv_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
// Scans once, byte by byte. Inside quotes, commas and line breaks are data, and a doubled quote
// stands for one: "a""b" in quotes gives a"b.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  // Tells a blank line, which is skipped, from a line holding just a quoted empty field, which is
  // a record.
  bool pending = false;  // something of the current record has been read
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      pending = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      pending = true;
    } else if (c == '\n' || c == '\r') {
      // Takes CR LF as one line end.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (pending || !field.empty()) {
        record.push_back(field);
        records.push_back(record);
      }
      record.clear();
      field.clear();
      pending = false;
    } else {
      field += c;
      pending = true;
    }
  }
  if (quoted) throw std::runtime_error("unterminated quoted field");
  // Keeps a last record that has no line break after it.
  if (pending || !field.empty()) {
    record.push_back(field);
    records.push_back(record);
  }
  return records;
}
}  // namespace

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::vector<std::string>> ReadCsvRecords(const std::string& path) {
  auto records = ParseCsv(ReadFileText(path));
  if (records.empty()) throw std::runtime_error(path + ": no header row");
  const size_t width = records.front().size();
  // Record 0 is the header, so the number in the message counts data records from 1.
  for (size_t i = 1; i < records.size(); ++i) {
    if (records[i].size() != width) {
      throw std::runtime_error(path + ": record " + std::to_string(i) + " has " +
                               std::to_string(records[i].size()) + " fields, expected " +
                               std::to_string(width));
    }
  }
  records.erase(records.begin());
  return records;
}
