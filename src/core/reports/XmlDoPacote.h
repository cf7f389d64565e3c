#pragma once

#include <pugixml.hpp>

#include <span>
#include <string>
#include <string_view>

// Small helpers for the XML parts of a workbook package, kept as pugixml documents.

// Parses one part, keeping whitespace-only text (a cell's " " must survive a rewrite).
[[nodiscard]] bool lerXml(pugi::xml_document& doc, std::string_view texto);

// The document as a part again: declaration plus the tree, without added indentation.
[[nodiscard]] std::string xmlComoTexto(const pugi::xml_document& doc);

// Appends one node (and its subtree) as raw XML.
void acrescentarNoXml(std::string& saida, pugi::xml_node no);

// The local part of an element name ("x:sheetData" → "sheetData").
[[nodiscard]] std::string_view nomeLocal(pugi::xml_node no);

// First child of pai with that local name.
[[nodiscard]] pugi::xml_node filho(pugi::xml_node pai, std::string_view nome);

// A child of pai named nome placed where the schema's sequence wants it: after the last child
// whose name comes before it in ordem (ordem lists the sequence of pai's children), or first.
pugi::xml_node inserirNaOrdem(pugi::xml_node pai, const char* nome,
                              std::span<const std::string_view> ordem);

// Part name inside the package of a relationship's Target, seen from the part at origem
// ("xl/workbook.xml" + "worksheets/sheet1.xml" → "xl/worksheets/sheet1.xml").
[[nodiscard]] std::string resolverAlvo(std::string_view origem, std::string_view alvo);

// The relationships part that belongs to a part ("xl/workbook.xml" → "xl/_rels/workbook.xml.rels").
[[nodiscard]] std::string parteDeRelacoes(std::string_view parte);
