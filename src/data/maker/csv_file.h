#pragma once

#include <string>
#include <vector>

// The whole file as bytes; throws std::runtime_error when it cannot be read.
std::string ReadFileText(const std::string& path);

// The records of a UTF-8 CSV file (RFC 4180 quoting), header row left out. Every record must
// have as many fields as the header; throws std::runtime_error otherwise.
std::vector<std::vector<std::string>> ReadCsvRecords(const std::string& path);
