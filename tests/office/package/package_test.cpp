// Templates as a hostile sender could make them, and how both engines read and write packages.
#include "office/package/package.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>

#include "office/docx/word_document.h"
#include "office/package/office_error.h"
#include "office/xlsx/sheet_test_folder.h"
#include "office/xlsx/sheet_workbook.h"

namespace {
namespace fs = std::filesystem;

// Each engine: its template, the part it parses and rewrites, where hostile content goes in it.
struct Engine {
  const char* name;
  std::string templatePath;
  std::string mainPart;
  // The opening tag, exactly as it stands in the part's XML; TemplateWith puts the content right
  // behind its first occurrence.
  std::string insertAfter;
  // Opening and saving are one step, so a test need not know which of the two refuses a damaged
  // template.
  std::function<void(const std::string& templatePath, const std::string& target)> openAndSave;
};

const Engine kEngines[] = {
    {"document", KVOTAR_REPORT_TEMPLATE, "word/document.xml", "<w:body>",
     [](const std::string& path, const std::string& target) {
       NewDocumentFromTemplate(path)->SaveAs(target);
     }},
    {"workbook", KVOTAR_SHEET_TEMPLATE, "xl/worksheets/sheet1.xml", "<sheetData>",
     [](const std::string& path, const std::string& target) {
       SheetWorkbook(path).SaveAs(target);
     }},
};

// The engine's template with `content` put into its main part.
std::vector<PackagePart> TemplateWith(const Engine& engine, const std::string& content) {
  std::vector<PackagePart> parts = ReadPackage(engine.templatePath);
  std::string& xml = FindPart(parts, engine.mainPart)->data;
  // A sheet without rows holds the self-closed tag, which has no inside to insert into. Without
  // the replacement the search for "<sheetData>" below would give npos, and npos + 11 wraps round
  // to 10, putting the content near the start of the XML.
  const size_t empty = xml.find("<sheetData/>");
  if (empty != std::string::npos) xml.replace(empty, 12, "<sheetData></sheetData>");
  xml.insert(xml.find(engine.insertAfter) + engine.insertAfter.size(), content);
  return parts;
}

// Opening the template, then saving, must fail as a damaged file, naming it.
void ExpectDamaged(const Engine& engine, const std::string& templatePath,
                   const std::string& target) {
  // Only an OfficeError is caught here. An exception of another type leaves the helper and fails
  // the test, so a crash-like error does not count as a refusal.
  try {
    engine.openAndSave(templatePath, target);
    ADD_FAILURE() << engine.name;
  } catch (const OfficeError& error) {
    EXPECT_NE(std::string(error.what()).find("«" + templatePath + "» повреждён"), std::string::npos)
        << error.what();
  }
}

TEST(HostileTemplates, NestingDeeperThanAnyRealDocumentIsRefusedAsDamaged) {
  SheetTestFolder folder;
  std::string nested;
  for (int i = 0; i < 200000; ++i) nested += "<a>";
  // Every element is closed again, so the nesting depth is what sets this content apart. A parser
  // that recursed once per level would need 200000 stack frames for it.
  for (int i = 0; i < 200000; ++i) nested += "</a>";
  for (const Engine& engine : kEngines) {
    const std::string path = folder.File(std::string(engine.name) + "-deep");
    WritePackage(path, TemplateWith(engine, nested));
    ExpectDamaged(engine, path, folder.File("out"));
  }
}

TEST(HostileTemplates, APartInflatingPastTheBoundIsRefusedAsDamaged) {
  SheetTestFolder folder;
  const std::string blanks(kLargestPartBytes + 1, ' ');  // well-formed, and far too large
  for (const Engine& engine : kEngines) {
    const std::string path = folder.File(std::string(engine.name) + "-large");
    WritePackage(path, TemplateWith(engine, blanks));
    ExpectDamaged(engine, path, folder.File("out"));
  }
}

// Writes a little-endian 32-bit field.
void Put32(std::string& bytes, size_t at, std::uint32_t value) {
  // Lowest byte first: 0xFFFFFFF0 is written as F0 FF FF FF. The four bytes from `at` must already
  // exist, since the string is not extended.
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
}

// The archive with the uncompressed size of `name` claimed as `size`, in its local header and
// in the central directory.
std::string ClaimingSize(std::string bytes, const std::string& name, std::uint32_t size) {
  // Field offsets counted from the signature. The two ZIP headers hold the same fields at
  // different places, so each kind needs its own row.
  struct Header {
    const char* signature;
    size_t sizeField, nameLength, name;
  };
  for (const Header& header :
       {Header{"PK\x03\x04", 22, 26, 30}, Header{"PK\x01\x02", 24, 28, 46}}) {
    for (size_t at = bytes.find(header.signature); at != std::string::npos;
         at = bytes.find(header.signature, at + 4)) {
      // The name length is a little-endian 16-bit field: "word/document.xml" has 17 characters,
      // stored as 11 00. The casts keep bytes above 7F from turning negative.
      const size_t length = static_cast<unsigned char>(bytes[at + header.nameLength]) |
                            static_cast<unsigned char>(bytes[at + header.nameLength + 1]) << 8;
      // Comparing the full stored length means a longer name that merely begins with `name` does
      // not match, and signature bytes that occur by chance inside compressed data are passed
      // over.
      if (bytes.compare(at + header.name, length, name) == 0)
        Put32(bytes, at + header.sizeField, size);
    }
  }
  return bytes;
}

// The process's address space now, in bytes.
rlim_t AddressSpaceInUse() {
  // The first number in statm is the total program size, counted in pages.
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Opens and saves with 256 MB of address space to spare, so that any allocation of the claimed
// size fails; exits 0 when the template is refused as damaged.
void OpenUnderAnAllocationLimit(const Engine& engine, const std::string& path,
                                const std::string& target) {
  // The limit is set relative to what is already mapped, because a fixed figure could fall below
  // what the process uses before the engine starts. The claimed size is close to 4 GB, far beyond
  // the 256 MB left.
  const rlimit limit{AddressSpaceInUse() + (rlim_t{256} << 20), RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
  try {
    engine.openAndSave(path, target);
  } catch (const OfficeError& error) {
    // The exit code tells the parent what happened: 0 refused as damaged, 2 another OfficeError, 3
    // another exception, 4 no refusal at all.
    _exit(std::string(error.what()).find("повреждён") != std::string::npos ? 0 : 2);
  } catch (...) {
    // A std::bad_alloc that escapes the engine ends here, so trying to allocate the claimed size
    // and failing does not pass.
    _exit(3);
  }
  _exit(4);
}

TEST(HostileTemplatesDeathTest, ADeclaredSizeOfGigabytesIsRefusedWithoutAllocatingIt) {
  SheetTestFolder folder;
  for (const Engine& engine : kEngines) {
    std::ifstream in(engine.templatePath, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), {});
    const std::string path = folder.File(std::string(engine.name) + "-claims");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the engine opens it.
    std::ofstream(path, std::ios::binary) << ClaimingSize(original, engine.mainPart, 0xFFFFFFF0u);
    // EXPECT_EXIT runs the call in a child process, so the lowered limit and the _exit do not
    // touch the remaining tests.
    EXPECT_EXIT(OpenUnderAnAllocationLimit(engine, path, folder.File("out")),
                testing::ExitedWithCode(0), "")
        << engine.name;
  }
}

// Writes `parts` with libzip directly, at the given deflate level, names exactly as given.
void WriteArchive(const std::string& path, const std::vector<PackagePart>& parts,
                  zip_uint32_t level) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // ASSERT_* returns from this helper only, and needs it to return void; the calling test carries
  // on after a failure.
  ASSERT_NE(archive, nullptr);
  for (const PackagePart& part : parts) {
    // The last argument 0 leaves the buffer with the caller, and libzip reads it as late as
    // zip_close. `parts` must therefore stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, part.data.data(), part.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, part.name.c_str(), source, 0);
    ASSERT_GE(index, 0) << part.name;
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, level);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// The entry names of an archive, as they stand in it.
std::vector<std::string> ArchiveNames(const std::string& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  std::vector<std::string> names;
  // An archive that cannot be opened gives an empty list, so callers should check the count as
  // well: a search for unwanted names alone would succeed on it.
  if (!archive) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    names.push_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
  }
  zip_discard(archive);
  return names;
}

// An entry as it is stored in the archive: compression method and the compressed bytes.
std::pair<int, std::string> StoredEntry(const std::string& path, const std::string& name) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return {};
  zip_stat_t stat;
  std::pair<int, std::string> stored;
  if (zip_stat(archive, name.c_str(), 0, &stat) == 0) {
    stored.first = stat.comp_method;
    stored.second.resize(stat.comp_size);
    // ZIP_FL_COMPRESSED hands out the bytes without inflating them, which is why the buffer has
    // the compressed size.
    zip_file_t* file = zip_fopen(archive, name.c_str(), ZIP_FL_COMPRESSED);
    zip_fread(file, stored.second.data(), stat.comp_size);
    zip_fclose(file);
  }
  zip_discard(archive);
  return stored;
}

TEST(HostileTemplates, PartsTheEnginesDoNotChangeAreCopiedAsStoredWhateverTheirSize) {
  SheetTestFolder folder;
  const std::string media = "media/filler.bin";
  for (const Engine& engine : kEngines) {
    std::vector<PackagePart> parts = ReadPackage(engine.templatePath);
    // A quarter more than the bound for a part that gets parsed. The save can succeed because the
    // engines do not rewrite this part, and the zeros deflate to a small archive.
    parts.push_back({media, std::string(kLargestPartBytes * 5 / 4, '\0')});
    const std::string path = folder.File(std::string(engine.name) + "-media");
    WriteArchive(path, parts, 9);
    const std::string target = folder.File(std::string(engine.name) + "-out");
    engine.openAndSave(path, target);
    const std::pair<int, std::string> before = StoredEntry(path, media);
    // StoredEntry gives an empty pair when the entry is absent, and two empty pairs would compare
    // equal below.
    ASSERT_FALSE(before.second.empty());
    const std::pair<int, std::string> after = StoredEntry(target, media);
    EXPECT_EQ(after.first, before.first) << engine.name;
    EXPECT_EQ(after.second.size(), before.second.size()) << engine.name;
    // Compared inside EXPECT_TRUE so that a mismatch does not print the binary data.
    EXPECT_TRUE(after.second == before.second) << engine.name;
  }
}

TEST(HostileTemplates, NamesThatLeaveThePackageAreNotCopied) {
  SheetTestFolder folder;
  // Leaving is judged by the form of the name, not by where it resolves: "xl/./x.xml" and
  // "media/.." would stay inside the package and are still dropped. The list also has empty
  // segments, a drive letter and backslashes.
  const std::vector<std::string> leaving = {"../../x",  "/etc/x",     "word/../../x",
                                            "./x",      "a//x",       "C:/x",
                                            "a\\..\\x", "xl/./x.xml", "media/.."};
  for (const Engine& engine : kEngines) {
    std::vector<PackagePart> parts = ReadPackage(engine.templatePath);
    // Taken before the extra names are added, so the later comparison shows that no part of the
    // template was lost either.
    const size_t kept = parts.size();
    for (const std::string& name : leaving) parts.push_back({name, "x"});
    const std::string path = folder.File(std::string(engine.name) + "-names");
    WriteArchive(path, parts, 1);
    const std::string target = folder.File(std::string(engine.name) + "-out");
    engine.openAndSave(path, target);
    const std::vector<std::string> names = ArchiveNames(target);
    EXPECT_EQ(names.size(), kept) << engine.name;
    for (const std::string& name : leaving) {
      EXPECT_TRUE(std::find(names.begin(), names.end(), name) == names.end()) << name;
    }
  }
}

// Every fsync of this process: what the descriptor named then, and whether it was a folder.
struct Synced {
  std::string path;
  bool folder;
};
// Filled by the fsync below in call order. It is shared by the whole process, so a test clears it
// right before the save it examines.
std::vector<Synced> synced;
}  // namespace

// Stands in for the C library's fsync throughout the test program, which requires C linkage and a
// place outside the unnamed namespace. RTLD_NEXT finds the real function, so files are still
// synced.
extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  char path[PATH_MAX] = {};
  // The /proc link shows the name at this very moment, so a file synced before its rename appears
  // under its temporary name. readlink adds no terminating zero, hence the use of `length`.
  const ssize_t length =
      readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  struct stat info {};
  fstat(fd, &info);
  synced.push_back(
      {std::string(path, length > 0 ? static_cast<size_t>(length) : 0), S_ISDIR(info.st_mode)});
  return real(fd);
}

namespace {
TEST(Saves, SyncTheFileBeforeItsRenameAndTheFolderAfter) {
  SheetTestFolder folder;
  // The recorded paths have symbolic links resolved, so the expected folder must be canonical too
  // or the comparisons would fail under a linked temporary folder.
  const std::string folderPath = fs::canonical(folder.Path()).string();
  for (const Engine& engine : kEngines) {
    synced.clear();
    const std::string target = folderPath + "/" + engine.name + ".out";
    engine.openAndSave(engine.templatePath, target);
    // One sync for the file and one for the folder. An ASSERT, because the lines below index both
    // entries.
    ASSERT_EQ(synced.size(), 2u) << engine.name;
    // Still under its temporary name when synced: the rename comes after.
    EXPECT_FALSE(synced[0].folder);
    EXPECT_EQ(fs::path(synced[0].path).parent_path(), folderPath);
    EXPECT_EQ(fs::path(synced[0].path)
                  .filename()
                  .string()
                  .rfind(std::string(".") + engine.name + ".out.", 0),
              0u)
        << synced[0].path;
    // The rename is an entry in the folder, so it is sure to survive a power loss only once the
    // folder itself is synced.
    EXPECT_TRUE(synced[1].folder);
    EXPECT_EQ(synced[1].path, folderPath);
  }
}
}  // namespace
