/*
 * Keeps the document body as one ordered list of blocks and prints that list into a package on
 * saving. The template's blocks come first, as XML nodes owned by the package object; new
 * paragraphs and tables join them as model objects. The selection types at the front of the list,
 * while tables, paragraphs and text added to the range go to its end. Both sides share one table
 * of font names, so formats hold numbers rather than strings.
 */
#include "office/docx/word_document.h"

#include <cstring>
#include <vector>

#include "office/docx/word_defaults.h"
#include "office/docx/word_model.h"
#include "office/docx/word_package.h"
#include "office/docx/word_table.h"
#include "office/docx/word_xml.h"
#include "office/package/office_error.h"

namespace {
constexpr double kHundredths = 100.0;

// A block of the body: the template's own content kept as XML, or a paragraph or table of ours.
struct Block {
  pugi::xml_node raw;
  std::unique_ptr<Paragraph> paragraph;
  std::unique_ptr<WordTableModel> table;

  bool IsParagraph() const { return paragraph || std::strcmp(raw.name(), "w:p") == 0; }
  bool IsEmptyParagraph() const {
    if (paragraph) return paragraph->runs.empty();
    if (std::strcmp(raw.name(), "w:p") != 0) return false;
    // Paragraph properties alone leave a template paragraph empty, unless they hold section
    // properties: such a paragraph ends a section, and dropping it would merge two sections.
    for (pugi::xml_node child : raw.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::strcmp(child.name(), "w:pPr") != 0 || child.child("w:sectPr")) return false;
    }
    return true;
  }
};

Block ParagraphBlock(std::unique_ptr<Paragraph> paragraph) {
  Block block;
  block.paragraph = std::move(paragraph);
  return block;
}

// Paragraph marks, row and cell marks and characters of template content.
long RawTextLength(pugi::xml_node node) {
  // The node itself is not counted, so the caller adds a body paragraph's own mark. A table with
  // one row of two cells, each holding a paragraph "ab", gives 1 for the row and 3 per cell: 7.
  long length = 0;
  for (pugi::xml_node child : node.children()) {
    const char* name = child.name();
    if (std::strcmp(name, "w:t") == 0) {
      length += Utf16Length(child.text().get());
    } else {
      const bool mark = std::strcmp(name, "w:p") == 0 || std::strcmp(name, "w:tr") == 0 ||
                        std::strcmp(name, "w:tab") == 0 || std::strcmp(name, "w:br") == 0;
      length += (mark ? 1 : 0) + RawTextLength(child);
    }
  }
  return length;
}

// The insertion point at the start of the body, as Word leaves it in a new document.
class SelectionModel : public WordSelection {
 public:
  // An empty first paragraph of the template makes way for the one typed into; otherwise the new
  // paragraph goes in front of the template's content.
  SelectionModel(std::vector<Block>& blocks, FontNames& fonts) : blocks_(blocks), fonts_(fonts) {
    if (!blocks_.empty() && blocks_.front().IsEmptyParagraph()) blocks_.erase(blocks_.begin());
    blocks_.insert(blocks_.begin(), ParagraphBlock(std::make_unique<Paragraph>()));
    // Points at the paragraph on the heap, not at its block, so it survives the list growing.
    current_ = blocks_.front().paragraph.get();
  }

  void SetLineUnitAfter(double lines) override { current_->format.afterLines = Hundredths(lines); }
  void SetLineUnitBefore(double lines) override {
    current_->format.beforeLines = Hundredths(lines);
  }
  // Character settings apply to text typed from here on and to the current paragraph's mark; runs
  // already typed keep their format.
  void SetFontName(const std::string& name) override {
    format_.font = fonts_.Id(name);
    current_->mark = format_;
  }
  void SetFontSize(int points) override {
    format_.halfPoints = CheckedHalfPoints(points);
    current_->mark = format_;
  }
  void SetBold(bool bold) override {
    format_.bold = bold;
    current_->mark = format_;
  }
  void SetAlignment(int alignment) override {
    current_->format.alignment = CheckedAlignment(alignment);
  }
  void TypeText(const std::string& text) override {
    if (text.empty()) return;
    if (!current_->runs.empty() && current_->runs.back().format == format_) {
      current_->runs.back().text += text;
    } else {
      current_->runs.push_back({format_, text});
    }
  }
  void TypeParagraph() override {
    auto next = std::make_unique<Paragraph>();
    next->format = current_->format;
    next->mark = format_;
    // The list may have changed since the last call, so the position is looked up afresh. The
    // search has no end test: it relies on the current paragraph staying in the list, from which
    // nothing is erased after the constructor.
    size_t at = 0;
    while (blocks_[at].paragraph.get() != current_) ++at;
    current_ = next.get();
    blocks_.insert(blocks_.begin() + static_cast<long>(at) + 1, ParagraphBlock(std::move(next)));
  }

 private:
  static int Hundredths(double lines) {
    // A negated range, so that NaN, which fails both comparisons, is refused too.
    if (!(lines >= 0 && lines <= 100)) throw OfficeError("Недопустимый интервал абзаца");
    return static_cast<int>(lines * kHundredths + 0.5);
  }

  std::vector<Block>& blocks_;
  FontNames& fonts_;
  RunFormat format_;
  Paragraph* current_;
};

class WordDocumentModel : public WordDocument {
 public:
  explicit WordDocumentModel(const std::string& templatePath)
      : package_(templatePath), defaults_(ReadDocumentDefaults(package_.StylesXml(), fonts_)) {
    for (pugi::xml_node node : package_.TemplateBlocks()) {
      Block block;
      block.raw = node;
      blocks_.push_back(std::move(block));
    }
  }

  void SetPrimaryHeaderText(const std::string& text) override {
    package_.SetPrimaryHeaderText(text);
  }
  std::string PrimaryHeaderText() const override { return package_.PrimaryHeaderText(); }

  WordSelection& Selection() override {
    // Created on first use because its constructor edits the body. A RangeEnd() taken before the
    // first call may be out of date after it.
    if (!selection_) selection_ = std::make_unique<SelectionModel>(blocks_, fonts_);
    return *selection_;
  }

  int RangeEnd() const override {
    // Counts UTF-16 units plus the marks. A body of one paragraph "ab" ends at 3, so AddTable
    // accepts position 2, just before the last mark.
    long length = 0;
    for (const Block& block : blocks_) {
      if (block.paragraph) {
        for (const Run& run : block.paragraph->runs) length += Utf16Length(run.text);
        ++length;
      } else if (block.table) {
        length += block.table->TextLength();
      } else {
        length += RawTextLength(block.raw) + (block.IsParagraph() ? 1 : 0);
      }
    }
    return static_cast<int>(length > 0 ? length : 1);  // an empty document still has its mark
  }

  WordTable& AddTable(int position, int rows, int columns) override {
    if (position != RangeEnd() - 1) {
      throw OfficeError("Таблицу можно вставить только в конец документа");
    }
    Block& final = FinalParagraph();
    auto table = std::make_unique<WordTableModel>(rows, columns, package_.TextWidth(), fonts_,
                                                  defaults_.cell);
    WordTableModel& added = *table;
    Block block;
    block.table = std::move(table);
    // An empty last paragraph stays last, with the table slipped in before it, so text added later
    // lands below the table.
    if (final.IsEmptyParagraph()) {
      blocks_.insert(blocks_.end() - 1, std::move(block));
    } else {
      // The table follows the paragraph's text; a paragraph like it closes the document.
      auto closing = std::make_unique<Paragraph>(FormatOnly(final));
      // This push may reallocate the list and leave `final` dangling, so its format has to be
      // copied before it.
      blocks_.push_back(std::move(block));
      blocks_.push_back(ParagraphBlock(std::move(closing)));
    }
    return added;
  }

  WordTable& Table(int index) override {
    // Template tables count too: with one in the template, the first added table is number 2.
    // Tables nested in cells do not count.
    int seen = 0;
    for (Block& block : blocks_) {
      const bool table = block.table || std::strcmp(block.raw.name(), "w:tbl") == 0;
      if (!table || ++seen != index) continue;
      if (!block.table) {
        throw OfficeError("Таблица " + std::to_string(index) + " шаблона не изменяется");
      }
      return *block.table;
    }
    throw OfficeError("В документе нет таблицы " + std::to_string(index));
  }

  void InsertParagraphAfter() override {
    auto next = std::make_unique<Paragraph>(FormatOnly(FinalParagraph()));
    blocks_.push_back(ParagraphBlock(std::move(next)));
  }

  void InsertAfter(const std::string& text) override {
    // Fetched before the test for empty text, so even an empty string leaves the body ending in a
    // paragraph.
    Block& final = FinalParagraph();
    if (text.empty()) return;
    if (final.paragraph) {
      final.paragraph->runs.push_back({final.paragraph->mark, text});
    } else {
      // A template paragraph is still XML, so the run is written as XML without a format and
      // parsed into it.
      std::string run;
      AppendRun(run, RunFormat{}, text, fonts_);
      final.raw.append_buffer(run.data(), run.size(), kWordParseOptions);
    }
  }

  void SaveAs(const std::string& path) const override {
    auto [xml, end] = package_.DocumentAroundBody();
    size_t sizeHint = xml.size() + end.size();
    for (const Block& block : blocks_) sizeHint += block.table ? block.table->XmlSizeHint() : 0;
    xml.reserve(sizeHint);
    StringXmlWriter writer(xml);
    for (const Block& block : blocks_) {
      if (block.paragraph) {
        AppendParagraph(xml, *block.paragraph, fonts_, defaults_.body);
      } else if (block.table) {
        block.table->AppendXml(xml);
      } else {
        block.raw.print(writer, "", pugi::format_raw);
      }
    }
    // The closing paragraph FinalParagraph would add, but in the output alone, since saving leaves
    // the model unchanged.
    if (blocks_.empty() || !blocks_.back().IsParagraph()) xml += "<w:p/>";
    xml += end;
    package_.Save(path, std::move(xml));
  }

 private:
  // The last paragraph of the body; text and paragraphs appended at the end go there.
  Block& FinalParagraph() {
    if (blocks_.empty() || !blocks_.back().IsParagraph()) {
      blocks_.push_back(ParagraphBlock(std::make_unique<Paragraph>()));
    }
    return blocks_.back();
  }

  static Paragraph FormatOnly(const Block& block) {
    // A template paragraph passes nothing on: the new one starts with its settings unset.
    Paragraph paragraph;
    if (block.paragraph) {
      paragraph.format = block.paragraph->format;
      paragraph.mark = block.paragraph->mark;
    }
    return paragraph;
  }

  // Declaration order matters: reading defaults_ needs package_ and fonts_ already built, and
  // blocks_ holds nodes that package_ owns.
  WordPackage package_;
  FontNames fonts_;
  DocumentDefaults defaults_;
  std::vector<Block> blocks_;
  std::unique_ptr<SelectionModel> selection_;
};
}  // namespace

std::unique_ptr<WordDocument> NewDocumentFromTemplate(const std::string& templatePath) {
  return std::make_unique<WordDocumentModel>(templatePath);
}
