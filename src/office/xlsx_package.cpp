/*
 * Reads a zip archive into a list of named parts, writes such a list back, and computes part names
 * from folders and relationship targets. Writing runs in three stages: the archive is built in
 * memory, saved under a temporary name, then renamed over the target. Both directions keep the
 * order of the parts. Zip and file failures become an OfficeError that names the path the caller
 * gave, not the temporary one.
 */
#include "office/xlsx_package.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>

#include "office/office_error.h"

namespace fs = std::filesystem;

namespace {
// Fast deflate: the sheet of a large export is tens of megabytes of very repetitive XML.
constexpr zip_uint32_t kDeflateLevel = 1;

std::string Quoted(const std::string& path) { return "«" + path + "»"; }

// Discarding closes the archive and drops pending changes, which suits reading and abandoned
// writes alike. Keeping changes takes an explicit zip_close.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& path) {
  zip_stat_t stat;
  zip_file_t* file =
      zip_stat_index(archive, index, 0, &stat) == 0 ? zip_fopen_index(archive, index, 0) : nullptr;
  if (!file) {
    throw OfficeError("Не удалось прочитать файл " + Quoted(path) + ": " + zip_strerror(archive));
  }
  std::string data(static_cast<size_t>(stat.size), '\0');
  const zip_int64_t read = zip_fread(file, data.data(), stat.size);
  zip_fclose(file);
  // A short read counts as damage; otherwise the rest of the string would stay filled with NULs
  // and pass for content.
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
    throw OfficeError("Файл " + Quoted(path) + " повреждён: часть " + stat.name + " не читается");
  }
  return data;
}

// The whole archive built in memory, so nothing touches the target folder until it is complete.
std::string BuildArchive(const std::vector<PackagePart>& parts, const std::string& path) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) throw OfficeError("Не удалось подготовить файл " + Quoted(path));
  // The archive takes over one reference to the buffer and gives it up on closing. This extra one
  // keeps the buffer alive so that the finished bytes can be read from it.
  zip_source_keep(buffer);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, zip_source_free);
  Archive archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
  if (!archive) throw OfficeError("Не удалось подготовить файл " + Quoted(path));

  for (const PackagePart& part : parts) {
    // The source only borrows the part's bytes, so `parts` must stay unchanged until zip_close has
    // read them.
    zip_source_t* source = zip_source_buffer(archive.get(), part.data.data(), part.data.size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive.get(), part.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes ownership of the source only when it succeeds; after a failure it still
      // has to be freed here.
      if (source) zip_source_free(source);
      throw OfficeError("Не удалось записать часть " + part.name + " файла " + Quoted(path) + ": " +
                        zip_strerror(archive.get()));
    }
    zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                             kDeflateLevel);
  }
  // Compression and writing into the buffer happen here. On failure the archive stays open, and
  // its owner discards it after the message is built.
  if (zip_close(archive.get()) < 0) {
    throw OfficeError("Не удалось подготовить файл " + Quoted(path) + ": " +
                      zip_strerror(archive.get()));
  }
  // A successful zip_close has already freed the handle, so the owner must let go of it without
  // discarding it again.
  archive.release();

  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      if (zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) != size) {
        bytes.clear();
      }
    }
    zip_source_close(buffer);
  }
  // A failed open, an unknown size and a short read all leave `bytes` empty and end in this one
  // error.
  if (bytes.empty()) throw OfficeError("Не удалось подготовить файл " + Quoted(path));
  return bytes;
}

// The same folder keeps the rename within one file system. "out/book.xlsx" becomes something like
// "out/.book.xlsx.12345.tmp", the number keeping parallel saves apart.
fs::path TemporaryNameBeside(const fs::path& target) {
  std::random_device random;
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");
}

std::string SaveFailure(const std::string& path, const std::string& reason) {
  return "Не удалось сохранить файл " + Quoted(path) + ": " + reason;
}

void WriteFile(const fs::path& file, const std::string& bytes, const std::string& path) {
  // The x mode makes fopen fail on a name already in use instead of truncating that file.
  std::FILE* out = std::fopen(file.string().c_str(), "wbx");
  if (!out) throw OfficeError(SaveFailure(path, std::strerror(errno)));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  const int savedErrno = errno;
  // Closing flushes what is still buffered, so a full disk may show only here. The write's errno
  // is saved first because fclose can replace it.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed)
    throw OfficeError(SaveFailure(path, std::strerror(written ? errno : savedErrno)));
}
}  // namespace

const PackagePart* FindPart(const std::vector<PackagePart>& parts, const std::string& name) {
  const auto found = std::find_if(parts.begin(), parts.end(),
                                  [&](const PackagePart& part) { return part.name == name; });
  return found == parts.end() ? nullptr : &*found;
}

PackagePart* FindPart(std::vector<PackagePart>& parts, const std::string& name) {
  // as_const selects the const overload, and the cast is sound because the vector passed in is not
  // const.
  return const_cast<PackagePart*>(FindPart(std::as_const(parts), name));
}

std::vector<PackagePart> ReadPackage(const std::string& path) {
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as not found instead of raising a
  // filesystem exception.
  if (!fs::is_regular_file(path, ignored)) throw OfficeError("Не найден файл " + Quoted(path));
  int code = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
  if (!archive) {
    throw OfficeError("Файл " + Quoted(path) + " не является документом Office Open XML");
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<PackagePart> parts;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* name = zip_get_name(archive.get(), index, 0);
    // Names ending in a slash are folder entries, which hold no data and are not parts.
    if (!name || *name == '\0' || name[std::char_traits<char>::length(name) - 1] == '/') continue;
    parts.push_back({name, ReadEntry(archive.get(), index, path)});
  }
  return parts;
}

void WritePackage(const std::string& path, const std::vector<PackagePart>& parts) {
  const std::string bytes = BuildArchive(parts, path);
  const fs::path target(path);
  const fs::path temporary = TemporaryNameBeside(target);
  try {
    WriteFile(temporary, bytes, path);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
  std::error_code error;
  // The error code form returns the failure as a value, so the temporary file can be removed
  // before the throw.
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw OfficeError(SaveFailure(path, error.message()));
  }
}

std::string PartFolder(const std::string& partName) {
  const size_t slash = partName.rfind('/');
  // The slash stays on the folder so that a file name can be appended directly; a name at the root
  // gives "".
  return slash == std::string::npos ? "" : partName.substr(0, slash + 1);
}

std::string RelationshipsPartOf(const std::string& partName) {
  const std::string folder = PartFolder(partName);
  // An empty part name gives "_rels/.rels", the relationships of the package itself.
  return folder + "_rels/" + partName.substr(folder.size()) + ".rels";
}

// Rebuilds the path segment by segment: folder "xl/worksheets/" with target "../media/a.png" gives
// "xl/media/a.png". A ".." at the root is dropped, so the result never starts above the package.
std::string ResolveRelationshipTarget(const std::string& folder, const std::string& target) {
  const std::string joined = target.rfind('/', 0) == 0 ? target.substr(1) : folder + target;
  std::vector<std::string> segments;
  size_t start = 0;
  while (start <= joined.size()) {
    // After the last slash, find returns npos and min turns it into the size; `start` then passes
    // the size and ends the loop.
    const size_t end = std::min(joined.find('/', start), joined.size());
    const std::string segment = joined.substr(start, end - start);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }
  std::string name;
  for (const std::string& segment : segments) name += (name.empty() ? "" : "/") + segment;
  return name;
}
