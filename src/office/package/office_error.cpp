/*
 * Builds the shared error texts; DamagedFile and UnreadablePart return the exception, and throwing
 * it is left to the caller.
 */
#include "office/package/office_error.h"

std::string Quoted(const std::string& name) { return "«" + name + "»"; }

OfficeError DamagedFile(const std::string& path, const std::string& what) {
  return OfficeError("Файл " + Quoted(path) + " повреждён: " + what);
}

OfficeError UnreadablePart(const std::string& path, const std::string& part) {
  return DamagedFile(path, "часть " + part + " не читается");
}
