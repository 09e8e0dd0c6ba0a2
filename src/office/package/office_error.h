#pragma once

#include <stdexcept>
#include <string>

// A failure of the document or spreadsheet engine (missing or broken template, failed save).
class OfficeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file name as the engines' messages show it: «name».
std::string Quoted(const std::string& name);

// "Файл «path» повреждён: " followed by what is wrong with it.
OfficeError DamagedFile(const std::string& path, const std::string& what);

// A part of the package at `path` that cannot be read as it should.
OfficeError UnreadablePart(const std::string& path, const std::string& part);
