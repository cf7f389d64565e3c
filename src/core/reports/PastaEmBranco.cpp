/*
 * Supplies the parts of a minimal new workbook as fixed text: content types, package and workbook
 * relationships, a workbook with one sheet, default styles and an empty worksheet.
 * Pasta::criarEmBranco passes them to montar, which parses them in the same way as parts read from
 * a file.
 */
#include "core/reports/PastaEmBranco.h"

namespace {

// Default entries map only the rels and xml extensions, so the workbook, sheet and styles each
// need an Override with a part name matching those returned below.
constexpr const char* kTipos =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    R"(</Types>)";

// montar finds the workbook through the relationship whose type ends in /officeDocument; the
// target is relative to the package root.
constexpr const char* kRelacoesPacote =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

// activeTab 0 makes the single sheet active, and rId1 must match the worksheet relationship below,
// which montar finds through the ":id" attribute.
constexpr const char* kPasta =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<bookViews><workbookView activeTab="0"/></bookViews>)"
    R"(<sheets><sheet name="Planilha1" sheetId="1" r:id="rId1"/></sheets>)"
    R"(<calcPr calcId="191029"/>)"
    R"(</workbook>)";

// Targets resolve relative to xl/, giving xl/worksheets/sheet1.xml and xl/styles.xml; without the
// styles relationship montar would reject the workbook.
constexpr const char* kRelacoesPasta =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// The two leading fills, none and gray125, are the ones spreadsheet programs expect at indices 0
// and 1; the single cellXfs entry is style index 0, used by unstyled cells.
constexpr const char* kEstilos =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(<dxfs count="0"/><tableStyles count="0"/>)"
    R"(</styleSheet>)";

// tabSelected="1" agrees with activeTab 0, so marcarPlanilhaAtiva finds the flag already present;
// sheetData starts empty.
constexpr const char* kPlanilha =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>)"
    R"(<sheetFormatPr defaultRowHeight="15"/><sheetData/>)"
    R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"
    R"(</worksheet>)";

}  // namespace

// A fresh vector is built on each call, so every blank workbook gets its own copies of the parts
// to modify.
std::vector<ParteDoPacote> partesDaPastaEmBranco() {
  return {{"[Content_Types].xml", kTipos}, {"_rels/.rels", kRelacoesPacote},
          {"xl/workbook.xml", kPasta},     {"xl/_rels/workbook.xml.rels", kRelacoesPasta},
          {"xl/styles.xml", kEstilos},     {"xl/worksheets/sheet1.xml", kPlanilha}};
}
