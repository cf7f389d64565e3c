/*
 * Holds a workbook's styles part in a pugixml document and hands out cell-format indices for it.
 * carregar parses the part, makes sure the fonts and cellXfs lists exist with at least one entry
 * each, and indexes the existing xf and font nodes by their serialized text and the custom number
 * formats by code. derivar copies an xf and applies one AlteracaoFormato. Through semRepetir, it
 * then keeps the copy as a new entry or drops it for an identical earlier one, memoizing each
 * request in derivados_. perfil builds and caches, per xf, what column fitting reads.
 */
#include "core/reports/Estilos.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/reports/XmlDoPacote.h"

namespace {

// The built-in number formats whose codes mean the same in every locale.
constexpr std::array<std::pair<int, std::string_view>, 10> kFormatosEmbutidos = {{
    {0, "General"},
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, "# ?/?"},
    {49, "@"},
}};

// Element order of the styles root, passed to inserirNaOrdem whenever a missing list has to be
// created.
constexpr std::string_view kOrdemEstilos[] = {"numFmts",      "fonts",   "fills",      "borders",
                                              "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
                                              "tableStyles",  "colors",  "extLst"};

// Any code not listed yields "general".
const char* alinhamentoHorizontal(int codigo) {
  switch (codigo) {
    case -4108:
      return "center";
    case -4131:
      return "left";
    case -4152:
      return "right";
    case -4130:
      return "justify";
    case -4117:
      return "distributed";
    case 7:
      return "centerContinuous";
    case 5:
      return "fill";
    default:
      return "general";
  }
}

// Sets count to the number of element children, creating the attribute if needed. It is called
// after each append or removal so the attribute matches the list.
void contar(pugi::xml_node lista) {
  int n = 0;
  for (pugi::xml_node f : lista.children())
    if (f.type() == pugi::node_element) ++n;
  if (!lista.attribute("count")) lista.append_attribute("count");
  lista.attribute("count").set_value(n);
}

// The serialized text is the key that detects duplicate xf and font entries.
std::string textoDoNo(pugi::xml_node no) {
  std::string texto;
  acrescentarNoXml(texto, no);
  return texto;
}

pugi::xml_attribute atributo(pugi::xml_node no, const char* nome) {
  pugi::xml_attribute a = no.attribute(nome);
  return a ? a : no.append_attribute(nome);
}

}  // namespace

bool Estilos::carregar(std::string_view xml) {
  if (!lerXml(doc_, xml)) return false;
  const pugi::xml_node raiz = doc_.document_element();
  cellXfs_ = filho(raiz, "cellXfs");
  fontes_ = filho(raiz, "fonts");
  // Missing lists are created so later appends always have a parent.
  if (!fontes_) fontes_ = inserirNaOrdem(raiz, "fonts", kOrdemEstilos);
  if (!cellXfs_) cellXfs_ = inserirNaOrdem(raiz, "cellXfs", kOrdemEstilos);
  for (pugi::xml_node f : fontes_.children())
    if (nomeLocal(f) == "font") listaFontes_.push_back(f);
  // An empty font list gets one 11-point Calibri font, so the clamp in derivar's bold case always
  // has a font to copy.
  if (listaFontes_.empty()) {
    pugi::xml_node fonte = fontes_.append_child("font");
    fonte.append_child("sz").append_attribute("val").set_value(11);
    fonte.append_child("name").append_attribute("val").set_value("Calibri");
    listaFontes_.push_back(fonte);
    contar(fontes_);
  }
  for (pugi::xml_node f : cellXfs_.children())
    if (nomeLocal(f) == "xf") xfs_.push_back(f);
  // Likewise, a default all-zero xf guarantees that formatoDeCelula's fallback to xfs_.front() has
  // an entry.
  if (xfs_.empty()) {
    pugi::xml_node xf = cellXfs_.append_child("xf");
    for (const char* a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"})
      xf.append_attribute(a).set_value(0);
    xfs_.push_back(xf);
    contar(cellXfs_);
  }
  // proximoFormato_ ends above the highest custom id seen, so appended formats never reuse an id.
  // With ids 164 and 170, the next is 171.
  for (pugi::xml_node f : filho(raiz, "numFmts").children()) {
    const int id = f.attribute("numFmtId").as_int();
    formatosProprios_.emplace(f.attribute("formatCode").value(), id);
    proximoFormato_ = std::max(proximoFormato_, id + 1);
  }
  for (size_t i = 0; i < xfs_.size(); ++i)
    xfsPorTexto_.emplace(textoDoNo(xfs_[i]), static_cast<int>(i));
  for (size_t i = 0; i < listaFontes_.size(); ++i)
    fontesPorTexto_.emplace(textoDoNo(listaFontes_[i]), static_cast<int>(i));
  // Holds one empty profile slot per xf, filled on first use by perfil.
  perfis_.assign(xfs_.size(), std::nullopt);
  return true;
}

int Estilos::semRepetir(pugi::xml_node lista, pugi::xml_node novo, std::vector<pugi::xml_node>& nos,
                        std::map<std::string, int, std::less<>>& porTexto) {
  // emplace inserts only unseen text. Otherwise the earlier index is returned and the freshly
  // appended node is removed, so no duplicate stays and no index shifts.
  const auto [it, inserido] = porTexto.emplace(textoDoNo(novo), static_cast<int>(nos.size()));
  if (inserido) {
    nos.push_back(novo);
    contar(lista);
  } else {
    lista.remove_child(novo);
  }
  return it->second;
}

std::string Estilos::comoTexto() const {
  return xmlComoTexto(doc_);
}

pugi::xml_node Estilos::formatoDeCelula(int xf) const {
  // An out-of-range index falls back to the first xf, which carregar guarantees exists.
  return xf >= 0 && static_cast<size_t>(xf) < xfs_.size() ? xfs_[static_cast<size_t>(xf)]
                                                          : xfs_.front();
}

// Built-in codes must match exactly. Then known custom codes are checked, and only then is a new
// numFmt appended with the next free id.
int Estilos::idDoFormato(const std::string& codigo) {
  for (const auto& [id, embutido] : kFormatosEmbutidos)
    if (embutido == codigo) return id;
  if (const auto it = formatosProprios_.find(codigo); it != formatosProprios_.end())
    return it->second;
  const pugi::xml_node raiz = doc_.document_element();
  pugi::xml_node lista = filho(raiz, "numFmts");
  if (!lista) lista = inserirNaOrdem(raiz, "numFmts", kOrdemEstilos);
  pugi::xml_node formato = lista.append_child("numFmt");
  const int id = proximoFormato_++;
  formato.append_attribute("numFmtId").set_value(id);
  formato.append_attribute("formatCode").set_value(codigo.c_str());
  contar(lista);
  formatosProprios_.emplace(codigo, id);
  return id;
}

int Estilos::derivar(int xf, const AlteracaoFormato& alteracao) {
  // An invalid xf is treated as 0. The key holds xf, kind, integer and text, so repeating a
  // request returns the memoized index without touching the XML.
  if (xf < 0 || static_cast<size_t>(xf) >= xfs_.size()) xf = 0;
  const auto chave =
      std::make_tuple(xf, static_cast<int>(alteracao.tipo), alteracao.inteiro, alteracao.texto);
  if (const auto it = derivados_.find(chave); it != derivados_.end()) return it->second;

  // The copy is appended before it is changed; semRepetir may remove it again.
  pugi::xml_node novo = cellXfs_.append_copy(formatoDeCelula(xf));
  switch (alteracao.tipo) {
    case TipoAlteracao::Rotacao:
    case TipoAlteracao::AlinhamentoHorizontal: {
      pugi::xml_node alinhamento = filho(novo, "alignment");
      if (!alinhamento) alinhamento = novo.prepend_child("alignment");
      if (alteracao.tipo == TipoAlteracao::Rotacao)
        atributo(alinhamento, "textRotation").set_value(alteracao.inteiro);
      else
        atributo(alinhamento, "horizontal").set_value(alinhamentoHorizontal(alteracao.inteiro));
      atributo(novo, "applyAlignment").set_value(1);
      break;
    }
    case TipoAlteracao::Negrito: {
      // The clamp keeps a bad fontId from indexing past listaFontes_, falling back to the first or
      // last font.
      const int fonteBase = std::clamp(novo.attribute("fontId").as_int(), 0,
                                       static_cast<int>(listaFontes_.size()) - 1);
      pugi::xml_node fonte = fontes_.append_copy(listaFontes_[static_cast<size_t>(fonteBase)]);
      while (pugi::xml_node b = filho(fonte, "b")) fonte.remove_child(b);
      if (alteracao.inteiro != 0) fonte.prepend_child("b");
      atributo(novo, "fontId").set_value(semRepetir(fontes_, fonte, listaFontes_, fontesPorTexto_));
      atributo(novo, "applyFont").set_value(1);
      break;
    }
    case TipoAlteracao::FormatoNumero:
      atributo(novo, "numFmtId").set_value(idDoFormato(alteracao.texto));
      atributo(novo, "applyNumberFormat").set_value(1);
      break;
  }
  const int indice = semRepetir(cellXfs_, novo, xfs_, xfsPorTexto_);
  // A new index gets its cache slot. perfis_ is a deque, so references already returned by perfil
  // stay valid.
  perfis_.resize(xfs_.size());
  derivados_.emplace(chave, indice);
  return indice;
}

const PerfilEstilo& Estilos::perfil(int xf) {
  if (xf < 0 || static_cast<size_t>(xf) >= xfs_.size()) xf = 0;
  std::optional<PerfilEstilo>& guardado = perfis_[static_cast<size_t>(xf)];
  if (guardado) return *guardado;
  const pugi::xml_node no = xfs_[static_cast<size_t>(xf)];
  PerfilEstilo p;
  const int id = no.attribute("numFmtId").as_int();
  std::string_view codigo = "General";
  // Later matches win, so a custom format with the same id overrides a built-in. An unknown id
  // stays "General".
  for (const auto& [embutido, texto] : kFormatosEmbutidos)
    if (embutido == id) codigo = texto;
  for (const auto& [texto, proprio] : formatosProprios_)
    if (proprio == id) codigo = texto;
  p.formato = medirFormato(codigo);
  const int rotacao = filho(no, "alignment").attribute("textRotation").as_int();
  p.girado = rotacao != 0;
  const int fonte = no.attribute("fontId").as_int();
  if (fonte >= 0 && static_cast<size_t>(fonte) < listaFontes_.size()) {
    const pugi::xml_node b = filho(listaFontes_[static_cast<size_t>(fonte)], "b");
    // A b element without val counts as bold.
    p.negrito = b && b.attribute("val").as_bool(true);
  }
  guardado = std::move(p);
  return *guardado;
}
