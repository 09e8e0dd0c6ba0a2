/*
 * Reads and writes zip packages as lists of named parts, through libzip. PackageSource keeps the
 * archive open with an index of its accepted entries and reads a part's bytes only when asked.
 * Saving collects a list of entries, builds the new archive in memory and hands the bytes to
 * ReplaceFileContents. Unchanged entries are copied from the open source archive, which must
 * therefore stay open until the new one is built. The functions at the end only compute part
 * names, for following relationships from one part to another.
 */
#include "office/package/package.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "office/package/file_replace.h"
#include "office/package/office_error.h"

namespace fs = std::filesystem;

namespace {
// Fast deflate: the sheet of a large export is tens of megabytes of very repetitive XML.
constexpr zip_uint32_t kDeflateLevel = 1;
constexpr size_t kReadChunk = 1u << 16;

struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// "a//b/" → "a", "", "b", "".
std::vector<std::string> Segments(const std::string& name) {
  std::vector<std::string> segments;
  size_t start = 0;
  // The "<=" gives one more round when a slash ends the name, which yields the final empty
  // segment; an empty name yields one empty segment.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    segments.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return segments;
}

// Relative, with no empty, "." or ".." segment and no backslash or drive: a name that stays
// inside the package wherever the archive is unpacked.
bool StaysInsidePackage(const std::string& name) {
  if (name.empty() || name.find('\\') != std::string::npos) return false;
  // find gives npos, the largest value, for a missing character. So "a/b:c" passes, "C:" without
  // any slash is refused, and a name without a colon never matches.
  if (name.find(':') < name.find('/')) return false;  // "C:/x"
  for (const std::string& segment : Segments(name)) {
    // The empty segment also catches a leading slash, since "/x" splits into "" and "x".
    if (segment.empty() || segment == "." || segment == "..") return false;
  }
  return true;
}

// The entry's bytes, read in chunks as they come: a declared size past the bound, or bytes that
// do not match the declaration, mean a damaged part, and nothing is allocated by the claim.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& name,
                      const std::string& path) {
  zip_stat_t stat;
  // Without the ZIP_STAT_SIZE flag the size field holds nothing usable.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    throw UnreadablePart(path, name);
  }
  if (stat.size > kLargestPartBytes) throw UnreadablePart(path, name);
  const auto declared = static_cast<size_t>(stat.size);
  const std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) {
    throw OfficeError("Не удалось прочитать файл " + Quoted(path) + ": " + zip_strerror(archive));
  }
  std::string data;
  for (;;) {
    // One byte past the declaration tells a longer stream from the end.
    const size_t at = data.size();
    // Cannot reach zero or wrap, because data never exceeds the declared size here. With 10 bytes
    // declared, the first round asks for 11 and gets 10, the second asks for 1 and gets 0, which
    // ends the loop; an eleventh byte is refused below.
    const size_t wanted = std::min(kReadChunk, declared + 1 - at);
    data.resize(at + wanted);
    const zip_int64_t read = zip_fread(file.get(), data.data() + at, wanted);
    // Reading to the very end also lets libzip compare the entry's checksum, and a mismatch
    // arrives here as a failed read.
    if (read < 0) throw UnreadablePart(path, name);
    data.resize(at + static_cast<size_t>(read));
    if (data.size() > declared) throw UnreadablePart(path, name);
    if (read == 0) break;
  }
  if (data.size() != declared) throw UnreadablePart(path, name);
  return data;
}

// One entry of an archive being built: bytes of its own, or entry `index` of `from` as stored.
struct NewEntry {
  // Names and bytes are borrowed, so whatever they point to must outlive BuildArchive.
  const std::string& name;
  const std::string* data;
  zip_t* from = nullptr;
  zip_uint64_t index = 0;
};

// The whole archive built in memory, so nothing touches the target folder until it is complete.
std::string BuildArchive(const std::vector<NewEntry>& entries, const std::string& path) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) throw OfficeError("Не удалось подготовить файл " + Quoted(path));
  // The archive takes over one reference to the buffer and drops it on closing. This second one
  // keeps the finished bytes readable afterwards.
  zip_source_keep(buffer);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(buffer, ZIP_TRUNCATE, &error), zip_discard);
  if (!archive) throw OfficeError("Не удалось подготовить файл " + Quoted(path));

  for (const NewEntry& entry : entries) {
    // start 0 and length -1: the stored bytes, not inflated and compressed again
    zip_source_t* source =
        entry.data ? zip_source_buffer(archive.get(), entry.data->data(), entry.data->size(), 0)
                   : zip_source_zip(archive.get(), entry.from, entry.index, 0, 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(archive.get(), entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive owns a source only once zip_file_add has succeeded; until then it has to be
      // freed here.
      if (source) zip_source_free(source);
      throw OfficeError("Не удалось записать часть " + entry.name + " файла " + Quoted(path) +
                        ": " + zip_strerror(archive.get()));
    }
    // Copied entries keep the compression they were stored with.
    if (entry.data) {
      zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                               kDeflateLevel);
    }
  }
  // The entries are read, compressed and written only here, so a bad source may show up now rather
  // than when it was added. After a failure the handle still exists and the unique_ptr discards
  // it.
  if (zip_close(archive.get()) < 0) {
    throw OfficeError("Не удалось подготовить файл " + Quoted(path) + ": " +
                      zip_strerror(archive.get()));
  }
  // A successful zip_close has already freed the handle; without the release it would be freed
  // twice.
  archive.release();

  std::string bytes;
  if (zip_source_open(buffer) == 0) {
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      // A short read clears the string, so that a failed read-back ends in the one check for empty
      // bytes below and no partial archive is returned.
      if (zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) != size) {
        bytes.clear();
      }
    }
    zip_source_close(buffer);
  }
  if (bytes.empty()) throw OfficeError("Не удалось подготовить файл " + Quoted(path));
  return bytes;
}
}  // namespace

const PackagePart* FindPart(const std::vector<PackagePart>& parts, const std::string& name) {
  const auto found = std::find_if(parts.begin(), parts.end(),
                                  [&](const PackagePart& part) { return part.name == name; });
  return found == parts.end() ? nullptr : &*found;
}

PackagePart* FindPart(std::vector<PackagePart>& parts, const std::string& name) {
  // as_const selects the const overload; without it this function would call itself endlessly. The
  // cast only gives back the mutability that `parts` has here.
  return const_cast<PackagePart*>(FindPart(std::as_const(parts), name));
}

// Drops the handle without writing anything to the file.
void PackageSource::ArchiveCloser::operator()(zip* archive) const { zip_discard(archive); }

PackageSource::PackageSource(const std::string& path) : path_(path) {
  std::error_code ignored;
  // With the error code, a path that cannot be examined counts as "not a regular file" instead of
  // throwing a filesystem error, so callers see OfficeError for it as well as for a folder.
  if (!fs::is_regular_file(path, ignored)) throw OfficeError("Не найден файл " + Quoted(path));
  int code = 0;
  archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
  if (!archive_) {
    throw OfficeError("Файл " + Quoted(path) + " не является документом Office Open XML");
  }
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* name = zip_get_name(archive_.get(), index, 0);
    // Names ending in "/" are folder entries and hold no part. The test for an empty name must
    // come first, or the length minus one would wrap.
    if (!name || *name == '\0' || name[std::char_traits<char>::length(name) - 1] == '/') continue;
    // A refused name is skipped without an error; Has and Part then report it as absent, and
    // SaveAs does not carry it over.
    if (StaysInsidePackage(name)) entries_.push_back({name, index});
  }
}

PackageSource::~PackageSource() = default;

const PackageSource::Entry* PackageSource::Find(const std::string& name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

bool PackageSource::Has(const std::string& name) const { return Find(name) != nullptr; }

std::optional<std::string> PackageSource::Part(const std::string& name) const {
  const Entry* entry = Find(name);
  // An absent part gives nullopt, while one that is present but cannot be read throws from
  // ReadEntry.
  if (!entry) return std::nullopt;
  return ReadEntry(archive_.get(), entry->index, name, path_);
}

std::vector<std::string> PackageSource::PartNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

void PackageSource::SaveAs(const std::string& path, const std::vector<PackagePart>& changed) const {
  std::vector<NewEntry> entries;
  // The source's order is kept, with changed parts replaced in place and new ones added at the
  // end. From a, b with b, c changed, the result is a as stored, the new b, then c.
  for (const Entry& entry : entries_) {
    if (const PackagePart* part = FindPart(changed, entry.name)) {
      entries.push_back({entry.name, &part->data});
    } else {
      entries.push_back({entry.name, nullptr, archive_.get(), entry.index});
    }
  }
  for (const PackagePart& part : changed) {
    if (!Has(part.name)) entries.push_back({part.name, &part.data});
  }
  // The archive is complete before ReplaceFileContents starts, so a failure while building it
  // leaves an existing target as it was.
  ReplaceFileContents(path, BuildArchive(entries, path));
}

std::vector<PackagePart> ReadPackage(const std::string& path) {
  const PackageSource source(path);
  std::vector<PackagePart> parts;
  // The names come from the source itself, so Part finds each of them and the optional is not
  // empty.
  for (const std::string& name : source.PartNames()) parts.push_back({name, *source.Part(name)});
  return parts;
}

void WritePackage(const std::string& path, const std::vector<PackagePart>& parts) {
  std::vector<NewEntry> entries;
  for (const PackagePart& part : parts) entries.push_back({part.name, &part.data});
  ReplaceFileContents(path, BuildArchive(entries, path));
}

std::string PartFolder(const std::string& partName) {
  const size_t slash = partName.rfind('/');
  // The slash stays on the folder so that callers can append a name directly: "word/document.xml"
  // gives "word/", and a part at the root gives "".
  return slash == std::string::npos ? "" : partName.substr(0, slash + 1);
}

std::string RelationshipsPartOf(const std::string& partName) {
  const std::string folder = PartFolder(partName);
  // "word/document.xml" gives "word/_rels/document.xml.rels"; an empty name gives "_rels/.rels",
  // the relationships of the package itself.
  return folder + "_rels/" + partName.substr(folder.size()) + ".rels";
}

std::string ResolveRelationshipTarget(const std::string& folder, const std::string& target) {
  // rfind with position 0 tests for a leading slash. Such a target counts from the package root
  // and ignores `folder`.
  const std::string joined = target.rfind('/', 0) == 0 ? target.substr(1) : folder + target;
  std::vector<std::string> segments;
  for (const std::string& segment : Segments(joined)) {
    if (segment == "..") {
      // A ".." at the root has nothing to remove and is dropped, so the result cannot climb out of
      // the package. From "word/", "../media/a.png" gives "media/a.png".
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
  }
  std::string name;
  for (const std::string& segment : segments) name += (name.empty() ? "" : "/") + segment;
  return name;
}
