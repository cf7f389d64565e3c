/*
 * Holds one worksheet's XML, loaded from a package, together with the changes to merge into it:
 * blocks of written values, formatting requests and columns to fit. carregar parses the sheet,
 * indexes its rows and cells by number and reads the column styles; gravar, formatar and
 * ajustarColunas then only queue requests. prepararGravacao walks the merged rows through
 * PercursoPlanilha with the workbook's styles. From that walk it writes the sheet's dimension, the
 * widths of fitted columns and the row heights for upward text, and it notes shared formulas whose
 * master cell is overwritten. Any element that is missing is inserted in the order kOrdemPlanilha
 * gives.
 */
#include "core/reports/ConteudoPlanilha.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "core/reports/Estilos.h"
#include "core/reports/FormatoNumero.h"
#include "core/reports/PercursoPlanilha.h"
#include "core/reports/XmlDoPacote.h"

namespace {

// The order in which a worksheet's child elements must appear; inserirNaOrdem uses it to place an
// element that is missing.
constexpr std::string_view kOrdemPlanilha[] = {"sheetPr",
                                               "dimension",
                                               "sheetViews",
                                               "sheetFormatPr",
                                               "cols",
                                               "sheetData",
                                               "sheetCalcPr",
                                               "sheetProtection",
                                               "protectedRanges",
                                               "scenarios",
                                               "autoFilter",
                                               "sortState",
                                               "dataConsolidate",
                                               "customSheetViews",
                                               "mergeCells",
                                               "phoneticPr",
                                               "conditionalFormatting",
                                               "dataValidations",
                                               "hyperlinks",
                                               "printOptions",
                                               "pageMargins",
                                               "pageSetup",
                                               "headerFooter",
                                               "rowBreaks",
                                               "colBreaks",
                                               "customProperties",
                                               "cellWatches",
                                               "ignoredErrors",
                                               "smartTags",
                                               "drawing",
                                               "legacyDrawing",
                                               "legacyDrawingHF",
                                               "drawingHF",
                                               "picture",
                                               "oleObjects",
                                               "controls",
                                               "webPublishItems",
                                               "tableParts",
                                               "extLst"};

constexpr qsizetype kMaximoDoTexto = 32767;

// Width of the default font's widest digit, in pixels, and what the spreadsheets add around it.
constexpr double kPixelsPorCaractere = 7.0;
// Together they turn a count of characters into a column width, and a rotated text into a row
// height.
constexpr double kMargemPixels = 5.0;

// Characters of the longest line of a UTF-8 text.
int caracteresDoTexto(std::string_view t) {
  // Counts code points by skipping UTF-8 continuation bytes and keeps the longest line. Example:
  // ab, a newline, then çde gives 3, with the two bytes of ç counting once.
  int maior = 0;
  int atual = 0;
  for (const char c : t) {
    if (c == '\n') {
      maior = std::max(maior, atual);
      atual = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++atual;
    }
  }
  return std::max(maior, atual);
}

// Characters an old cell of the package shows; shared-string cells are not looked up.
int caracteresDaCelulaDoModelo(pugi::xml_node c, const PerfilEstilo& perfil) {
  const std::string_view tipo = c.attribute("t").value();
  if (tipo == "inlineStr") {
    int n = 0;
    // Plain t children take the longest, while rich-text runs are added together, since runs sit
    // side by side on one line.
    for (pugi::xml_node t : filho(c, "is").children())
      if (nomeLocal(t) == "t")
        n = std::max(n, caracteresDoTexto(t.text().get()));
      else if (nomeLocal(t) == "r")
        n += caracteresDoTexto(filho(t, "t").text().get());
    return n;
  }
  const std::string_view valor = filho(c, "v").text().get();
  // A shared string would need the string table, so it counts as 0, as does a cell with no value.
  if (valor.empty() || tipo == "s") return 0;
  if (tipo.empty() || tipo == "n") {
    double d = 0;
    // A value from_chars cannot parse leaves d at 0.
    std::from_chars(valor.data(), valor.data() + valor.size(), d);
    return caracteresDoNumero(d, perfil.formato);
  }
  // Formula strings, booleans and errors are measured as their raw text.
  return caracteresDoTexto(valor);
}

}  // namespace

bool ConteudoPlanilha::carregar(std::string_view xml) {
  if (!lerXml(doc_, xml)) return false;
  const pugi::xml_node raiz = doc_.document_element();
  sheetData_ = filho(raiz, "sheetData");
  // A sheet without sheetData gets an empty one, so written rows have a place to go.
  if (!sheetData_) sheetData_ = inserirNaOrdem(raiz, "sheetData", kOrdemPlanilha);
  int numero = 0;
  for (pugi::xml_node linha : sheetData_.children()) {
    if (nomeLocal(linha) != "row") continue;
    // A row without r follows the previous one. A number outside 1 to kUltimaLinha, including an r
    // that is not a number, rejects the whole sheet.
    numero = linha.attribute("r") ? linha.attribute("r").as_int() : numero + 1;
    if (numero < 1 || numero > kUltimaLinha) return false;
    LinhaDoModelo lida{numero, linha, {}};
    int coluna = 0;
    for (pugi::xml_node c : linha.children()) {
      if (nomeLocal(c) != "c") continue;
      size_t letras = 0;
      const int daReferencia = lerColuna(c.attribute("r").value(), letras);
      // In the same way, a cell whose reference yields no column takes the column after the
      // previous cell.
      coluna = daReferencia > 0 ? daReferencia : coluna + 1;
      if (coluna > kUltimaColuna) return false;
      lida.celulas.emplace_back(coluna, c);
    }
    // Sorted by column so the walk can merge template cells with written blocks in order.
    std::sort(lida.celulas.begin(), lida.celulas.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    linhasDoModelo_.push_back(std::move(lida));
  }
  // Stable, so rows that repeat a number keep their document order.
  std::stable_sort(linhasDoModelo_.begin(), linhasDoModelo_.end(),
                   [](const auto& a, const auto& b) { return a.numero < b.numero; });
  lerColunas();
  return true;
}

void ConteudoPlanilha::lerColunas() {
  estilosDasColunas_.clear();
  for (pugi::xml_node col : filho(doc_.document_element(), "cols").children()) {
    // Only styled col elements count, and a later one overrides an earlier one on the columns they
    // share.
    if (nomeLocal(col) != "col" || !col.attribute("style")) continue;
    const int minimo = std::max(1, col.attribute("min").as_int());
    const int maximo = std::min(kUltimaColuna, col.attribute("max").as_int());
    // Example: min 2, max 4, style 5 grows the vector to 5 entries, with -1 at 0 and 1 and 5 at 2
    // to 4.
    if (maximo >= static_cast<int>(estilosDasColunas_.size()))
      estilosDasColunas_.resize(static_cast<size_t>(maximo) + 1, -1);
    for (int c = minimo; c <= maximo; ++c)
      estilosDasColunas_[static_cast<size_t>(c)] = col.attribute("style").as_int();
  }
}

int ConteudoPlanilha::estiloDaColuna(int coluna) const {
  // -1 marks a column with no style of its own, including every column past the last styled one.
  return coluna < static_cast<int>(estilosDasColunas_.size())
             ? estilosDasColunas_[static_cast<size_t>(coluna)]
             : -1;
}

void ConteudoPlanilha::gravar(const Retangulo& area, const BlocoValores& valores) {
  BlocoGravado bloco;
  bloco.area = area;
  // One word and one type per cell, row by row; valores is read with a 1-based row and column.
  const size_t n = static_cast<size_t>(area.linhas()) * static_cast<size_t>(area.colunas());
  bloco.palavras.resize(n);
  bloco.tipos.resize(n);
  size_t i = 0;
  for (int l = 1; l <= area.linhas(); ++l) {
    for (int c = 1; c <= area.colunas(); ++c, ++i) {
      const ValorCelula& v = valores(l, c);
      if (const auto* inteiro = std::get_if<qint64>(&v)) {
        bloco.tipos[i] = TipoCelula::Inteiro;
        // Integers keep their two's-complement bits and reals their IEEE bits, both in the same
        // 64-bit word; a text's word is its index in textos_.
        bloco.palavras[i] = static_cast<std::uint64_t>(*inteiro);
      } else if (const auto* real = std::get_if<double>(&v)) {
        bloco.tipos[i] = TipoCelula::Real;
        bloco.palavras[i] = std::bit_cast<std::uint64_t>(*real);
      } else if (const auto* texto = std::get_if<QString>(&v); texto && !texto->isEmpty()) {
        bloco.tipos[i] = TipoCelula::Texto;
        // When the 32,767th UTF-16 unit is a high surrogate, the cut falls one unit earlier so a
        // surrogate pair is never split.
        bloco.palavras[i] = textos_.size();
        // A cell holds at most 32,767 characters; a longer one makes the file need a repair.
        textos_.push_back(texto->size() > kMaximoDoTexto
                              ? texto
                                    ->left(texto->at(kMaximoDoTexto - 1).isHighSurrogate()
                                               ? kMaximoDoTexto - 1
                                               : kMaximoDoTexto)
                                    .toStdString()
                              : texto->toStdString());
      } else {
        bloco.tipos[i] = TipoCelula::Vazia;
      }
    }
  }
  blocos_.push_back(std::move(bloco));
}

void ConteudoPlanilha::formatar(const Retangulo& area, AlteracaoFormato alteracao) {
  formatos_.push_back({area, std::move(alteracao)});
}

void ConteudoPlanilha::ajustarColunas(int coluna1, int coluna2) {
  // The range is inclusive. Nothing is marked when coluna1 exceeds coluna2, and the set absorbs
  // repeats.
  for (int c = coluna1; c <= coluna2; ++c) colunasAjustadas_.insert(c);
}

void ConteudoPlanilha::marcarSelecionada(bool selecionada) {
  const pugi::xml_node raiz = doc_.document_element();
  pugi::xml_node vistas = filho(raiz, "sheetViews");
  // Unselecting a sheet with no views needs no change, since an absent tabSelected already means
  // not selected.
  if (!vistas && !selecionada) return;
  if (!vistas) vistas = inserirNaOrdem(raiz, "sheetViews", kOrdemPlanilha);
  pugi::xml_node vista = filho(vistas, "sheetView");
  if (!vista) {
    vista = vistas.append_child("sheetView");
    // A new sheetView needs workbookViewId; 0 refers to the workbook's first view.
    vista.append_attribute("workbookViewId").set_value(0);
  }
  // Removed first so the attribute is never doubled.
  vista.remove_attribute("tabSelected");
  if (selecionada) vista.prepend_attribute("tabSelected").set_value(1);
}

void ConteudoPlanilha::prepararGravacao(Estilos& estilos) {
  std::map<int, int> caracteres;
  alturas_.clear();
  // Both are cleared so that a second call starts from the current blocks only.
  formulasSemOrigem_.clear();
  // Starts inverted, so the first cell sets every side; an empty sheet leaves linha2 at 0.
  Retangulo usado{kUltimaLinha, kUltimaColuna, 0, 0};
  PercursoPlanilha percurso(*this, estilos);
  LinhaResolvida linha;
  while (percurso.proxima(linha)) {
    for (const CelulaResolvida& c : linha.celulas) {
      if (c.origem == OrigemCelula::Nossa && c.modelo) {
        const pugi::xml_node f = filho(c.modelo, "f");
        // When our value replaces the master cell of a shared formula, the one carrying ref and
        // the formula text, its si is recorded, because the other cells of that group hold only
        // si.
        if (std::string_view(f.attribute("t").value()) == "shared" && f.attribute("ref"))
          formulasSemOrigem_.insert(f.attribute("si").value());
      }
      usado.linha1 = std::min(usado.linha1, linha.numero);
      usado.linha2 = std::max(usado.linha2, linha.numero);
      usado.coluna1 = std::min(usado.coluna1, c.coluna);
      usado.coluna2 = std::max(usado.coluna2, c.coluna);
      const bool ajustar = colunasAjustadas_.count(c.coluna) > 0;
      const bool temTexto = c.origem == OrigemCelula::Nossa && c.tipo == TipoCelula::Texto;
      // Widths need only the fitted columns, but our texts are measured everywhere, because an
      // upward text can raise its row's height.
      if (!ajustar && !temTexto) continue;
      const PerfilEstilo& perfil = estilos.perfil(c.estilo);
      int n = 0;
      if (c.origem == OrigemCelula::DoModelo) {
        n = caracteresDaCelulaDoModelo(c.modelo, perfil);
      } else if (c.origem == OrigemCelula::Nossa) {
        switch (c.tipo) {
          case TipoCelula::Inteiro:
            // The word is read back as qint64 before the conversion, so negative integers measure
            // as negative.
            n = caracteresDoNumero(static_cast<double>(static_cast<qint64>(c.palavra)),
                                   perfil.formato);
            break;
          case TipoCelula::Real:
            n = caracteresDoNumero(std::bit_cast<double>(c.palavra), perfil.formato);
            break;
          case TipoCelula::Texto: {
            const int texto = caracteresDoTexto(textos_[c.palavra]);
            // Bold adds a tenth, rounded up: 10 characters count as (110 + 9) / 10 = 11.
            n = perfil.negrito ? (texto * 11 + 9) / 10 : texto;
            if (perfil.girado) {
              // Text running upwards makes its row taller and its column one line wide.
              const double altura =
                  texto * kPixelsPorCaractere * 0.75 * (perfil.negrito ? 1.1 : 1.0) + kMargemPixels;
              double& maior = alturas_[linha.numero];
              maior = std::max(maior, std::ceil(altura * 4.0) / 4.0);
              n = 2;
            }
            break;
          }
          case TipoCelula::Vazia:
            break;
        }
      }
      // The widest cell of each fitted column sets its width.
      if (ajustar) caracteres[c.coluna] = std::max(caracteres[c.coluna], n);
    }
  }
  const pugi::xml_node raiz = doc_.document_element();
  pugi::xml_node dimensao = filho(raiz, "dimension");
  if (!dimensao) dimensao = inserirNaOrdem(raiz, "dimension", kOrdemPlanilha);
  if (!dimensao.attribute("ref")) dimensao.append_attribute("ref");
  // With no cell at all, the default Retangulo is written instead of the inverted one.
  const Retangulo ref = usado.linha2 > 0 ? usado : Retangulo{};
  dimensao.attribute("ref").set_value(textoDoRetangulo(ref).c_str());
  gravarLarguras(caracteres);
}

void ConteudoPlanilha::gravarLarguras(const std::map<int, int>& caracteres) {
  // With nothing to fit, the cols element is left untouched and is not even created.
  if (caracteres.empty()) return;
  const pugi::xml_node raiz = doc_.document_element();
  pugi::xml_node cols = filho(raiz, "cols");
  if (!cols) cols = inserirNaOrdem(raiz, "cols", kOrdemPlanilha);
  for (const auto& [coluna, n] : caracteres) {
    if (n <= 0) continue;
    pugi::xml_node alvo;
    pugi::xml_node seguinte;
    for (pugi::xml_node col : cols.children()) {
      if (nomeLocal(col) != "col") continue;
      const int minimo = col.attribute("min").as_int();
      const int maximo = col.attribute("max").as_int();
      // Example: a col covering 1 to 5, with column 3 fitted, becomes three elements, 1 to 2, 3 to
      // 3 and 4 to 5, each keeping the original attributes.
      if (minimo <= coluna && coluna <= maximo) {
        // Split a range of columns around the one that changes width.
        if (minimo < coluna)
          cols.insert_copy_before(col, col).attribute("max").set_value(coluna - 1);
        if (maximo > coluna)
          cols.insert_copy_after(col, col).attribute("min").set_value(coluna + 1);
        col.attribute("min").set_value(coluna);
        col.attribute("max").set_value(coluna);
        alvo = col;
        break;
      }
      // The first col that starts after the column; a new element goes before it to keep cols in
      // ascending order.
      if (minimo > coluna && !seguinte) seguinte = col;
    }
    if (!alvo) {
      // With no later col, the new element is appended at the end.
      alvo = seguinte ? cols.insert_child_before("col", seguinte) : cols.append_child("col");
      alvo.append_attribute("min").set_value(coluna);
      alvo.append_attribute("max").set_value(coluna);
    }
    const double largura =
        std::trunc((n * kPixelsPorCaractere + kMargemPixels) / kPixelsPorCaractere * 256.0) / 256.0;
    for (const char* nome : {"width", "bestFit", "customWidth"})
      if (!alvo.attribute(nome)) alvo.append_attribute(nome);
    alvo.attribute("width").set_value(largura);
    alvo.attribute("bestFit").set_value(1);
    alvo.attribute("customWidth").set_value(1);
  }
}
