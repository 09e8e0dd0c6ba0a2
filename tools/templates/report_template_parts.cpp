/*
 * Supplies the seven parts of a minimal Word package as constant XML. The package relationships
 * lead to the document, and the document's relationships lead to styles, settings and header.
 * Bodies in the w namespace are wrapped in their root element by Part, while the content types and
 * relationships are complete already and need just the declaration. Part names, content types and
 * relationship targets repeat one another across the constants, so they must change together.
 */
#include "templates/report_template_parts.h"

#include "office/package/part_xml.h"

namespace {
// Starts with a blank because Part puts it straight after the root element's name. The r prefix is
// needed for the r:id of the header reference in kDocumentBody.
constexpr char kNamespaces[] =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// The four parts under word/ have Overrides, since the plain xml default would not tell Word what
// they hold. The two relationship parts are covered by the rels default.
constexpr char kContentTypes[] =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "<Override PartName=\"/word/header1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
    "</Types>";

// Word finds the main document by this relationship's type, with a target relative to the package
// root.
constexpr char kPackageRelationships[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

// Targets are relative to word/. kDocumentBody cites rId3 for its header, so that Id must stay the
// same in both; rId1 and rId2 are not cited and are found by their type.
constexpr char kDocumentRelationships[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
    "Target=\"settings.xml\"/>"
    "<Relationship Id=\"rId3\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
    "Target=\"header1.xml\"/>"
    "</Relationships>";

// Times New Roman 12 with single spacing and no space after paragraphs, so tables stay compact.
constexpr char kStylesBody[] =
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
    "w:eastAsia=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
    "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>"
    "<w:lang w:val=\"ru-RU\" w:eastAsia=\"ru-RU\" w:bidi=\"ar-SA\"/>"
    "</w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
    "</w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
    "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
    "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
    "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/>"
    "<w:unhideWhenUsed/></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\">"
    "<w:name w:val=\"Normal Table\"/><w:uiPriority w:val=\"99\"/><w:semiHidden/>"
    "<w:unhideWhenUsed/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar>"
    "<w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
    "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
    "</w:tblCellMar></w:tblPr></w:style>"
    "<w:style w:type=\"numbering\" w:default=\"1\" w:styleId=\"NoList\">"
    "<w:name w:val=\"No List\"/><w:uiPriority w:val=\"99\"/><w:semiHidden/>"
    "<w:unhideWhenUsed/></w:style>";

// The tab stop is in twentieths of a point: 708 is 35.4 points, about 1.25 cm. The compatibility
// setting keeps Word from opening documents made from this template in compatibility mode.
constexpr char kSettingsBody[] =
    "<w:zoom w:percent=\"100\"/><w:defaultTabStop w:val=\"708\"/>"
    "<w:characterSpacingControl w:val=\"doNotCompress\"/>"
    "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
    "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>";

// A4 portrait; 2 cm left, 1 cm right: 510 points of text width.
constexpr char kDocumentBody[] =
    "<w:body><w:p/><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId3\"/>"
    "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1134\" w:right=\"567\" w:bottom=\"1134\" w:left=\"1134\" "
    "w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/>"
    "<w:cols w:space=\"708\"/><w:docGrid w:linePitch=\"360\"/></w:sectPr></w:body>";

// Part("hdr", "<w:p/>") gives a w:hdr element with both namespaces around one empty paragraph.
// root is the name without its prefix, and body must be well-formed, as it is inserted unchanged.
// The std::string at the front is what lets + join the character arrays.
std::string Part(const char* root, const char* body) {
  return WithDeclaration(std::string("<w:") + root + kNamespaces + ">" + body + "</w:" + root +
                         ">");
}
}  // namespace

// Units differ between the bodies. Font sizes count half-points, so 24 in the styles is 12 points.
// Page sizes and margins count twentieths of a point: 11906 - 1134 - 567 leaves 10205, a little
// over 510 points, so a 500-point table fits. The header part holds an empty paragraph because a
// header needs at least one block of content.
std::vector<PackagePart> ReportTemplateParts() {
  return {
      {"[Content_Types].xml", WithDeclaration(kContentTypes)},
      {"_rels/.rels", WithDeclaration(kPackageRelationships)},
      {"word/_rels/document.xml.rels", WithDeclaration(kDocumentRelationships)},
      {"word/document.xml", Part("document", kDocumentBody)},
      {"word/styles.xml", Part("styles", kStylesBody)},
      {"word/settings.xml", Part("settings", kSettingsBody)},
      {"word/header1.xml", Part("hdr", "<w:p/>")},
  };
}
