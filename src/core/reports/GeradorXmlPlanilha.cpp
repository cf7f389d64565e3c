/*
 * Streams a worksheet part as XML text on demand. ler copies from the pending buffer and refills
 * it through produzir, which moves through the start, the rows and the end in order. The start
 * copies the root and the siblings before sheetData from the loaded document. Rows come one at a
 * time from percurso_, which resolves cells against estilos, and are written by escreverLinha and
 * escreverCelula. The end closes sheetData and copies the siblings after it. Producing rows in
 * batches bounds memory for large sheets.
 */
#include "core/reports/GeradorXmlPlanilha.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/reports/ConteudoPlanilha.h"
#include "core/reports/TextoXml.h"
#include "core/reports/XmlDoPacote.h"

namespace {
// Target size of one batch. Since the last row appended may push past it, the buffer reserves 4096
// bytes more.
constexpr size_t kPedaco = 256 * 1024;
}

GeradorXmlPlanilha::GeradorXmlPlanilha(const ConteudoPlanilha& conteudo, Estilos& estilos)
    : conteudo_(conteudo), percurso_(conteudo, estilos) {
  // Taking the prefix from sheetData's qualified name ("x:sheetData" gives "x:") gives generated
  // rows and cells the template's namespace prefix.
  const std::string_view nome = conteudo.dadosDaPlanilha().name();
  const size_t doisPontos = nome.find(':');
  if (doisPontos != std::string_view::npos) prefixo_ = std::string(nome.substr(0, doisPontos + 1));
  pendente_.reserve(kPedaco + 4096);
}

size_t GeradorXmlPlanilha::ler(char* destino, size_t tamanho) {
  size_t copiados = 0;
  while (copiados < tamanho) {
    // Once the buffer is fully delivered, produzir runs until text appears or generation ends. A
    // short return, 0 at the end, marks the end of the stream.
    if (entregue_ == pendente_.size()) {
      pendente_.clear();
      entregue_ = 0;
      while (pendente_.empty() && etapa_ != Etapa::Acabou) produzir();
      if (pendente_.empty()) break;
    }
    const size_t n = std::min(tamanho - copiados, pendente_.size() - entregue_);
    std::memcpy(destino + copiados, pendente_.data() + entregue_, n);
    entregue_ += n;
    copiados += n;
  }
  return copiados;
}

void GeradorXmlPlanilha::produzir() {
  switch (etapa_) {
    case Etapa::Inicio:
      escreverInicio();
      etapa_ = Etapa::Linhas;
      break;
    case Etapa::Linhas:
      // Rows are appended until the batch reaches kPedaco, so it can overshoot by one row.
      while (pendente_.size() < kPedaco) {
        if (!percurso_.proxima(linha_)) {
          etapa_ = Etapa::Fim;
          break;
        }
        escreverLinha();
      }
      break;
    case Etapa::Fim:
      escreverFim();
      etapa_ = Etapa::Acabou;
      break;
    case Etapa::Acabou:
      break;
  }
}

void GeradorXmlPlanilha::escreverInicio() {
  const pugi::xml_node dados = conteudo_.dadosDaPlanilha();
  const pugi::xml_node raiz = dados.parent();
  // The root's start tag is built by hand so it stays open while rows stream. Attribute values go
  // through acrescentarTextoXml.
  pendente_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<";
  pendente_ += raiz.name();
  for (pugi::xml_attribute a : raiz.attributes()) {
    pendente_ += ' ';
    pendente_ += a.name();
    pendente_ += "=\"";
    acrescentarTextoXml(pendente_, a.value(), true);
    pendente_ += '"';
  }
  pendente_ += '>';
  // Everything before sheetData is copied as it was loaded.
  for (pugi::xml_node f = raiz.first_child(); f && f != dados; f = f.next_sibling())
    acrescentarNoXml(pendente_, f);
  pendente_ += '<';
  pendente_ += dados.name();
  pendente_ += '>';
}

void GeradorXmlPlanilha::escreverLinha() {
  std::string& s = pendente_;
  s += '<';
  s += prefixo_;
  s += "row r=\"";
  acrescentarInteiro(s, linha_.numero);
  s += '"';
  bool alturaPropria = false;
  // The template row's attributes are kept except r, which is rewritten, and spans, which is
  // dropped.
  for (pugi::xml_attribute a : linha_.modelo.attributes()) {
    const std::string_view nome = a.name();
    if (nome == "r" || nome == "spans") continue;
    // A customHeight row keeps its own height. Otherwise, a fitted height replaces the old ht: a
    // row with ht="15" fitted to 30 gets ht="30".
    if (nome == "customHeight") alturaPropria = a.as_bool();
    if (nome == "ht" && !linha_.modelo.attribute("customHeight").as_bool() &&
        conteudo_.alturas().count(linha_.numero))
      continue;
    s += ' ';
    s += nome;
    s += "=\"";
    acrescentarTextoXml(s, a.value(), true);
    s += '"';
  }
  if (!alturaPropria) {
    if (const auto it = conteudo_.alturas().find(linha_.numero); it != conteudo_.alturas().end()) {
      s += " ht=\"";
      acrescentarReal(s, it->second);
      s += '"';
    }
  }
  // A row without cells is written self-closed.
  if (linha_.celulas.empty()) {
    s += "/>";
    return;
  }
  s += '>';
  for (const CelulaResolvida& c : linha_.celulas) escreverCelula(c);
  s += "</";
  s += prefixo_;
  s += "row>";
}

void GeradorXmlPlanilha::escreverCelula(const CelulaResolvida& celula) {
  std::string& s = pendente_;
  s += '<';
  s += prefixo_;
  s += 'c';
  // A template cell keeps its attributes, but s becomes the resolved estilo. If the template had
  // no s, one is added when the style is not 0.
  if (celula.origem == OrigemCelula::DoModelo) {
    bool comEstilo = false;
    for (pugi::xml_attribute a : celula.modelo.attributes()) {
      const std::string_view nome = a.name();
      s += ' ';
      s += nome;
      s += "=\"";
      if (nome == "s") {
        acrescentarInteiro(s, celula.estilo);
        comEstilo = true;
      } else {
        acrescentarTextoXml(s, a.value(), true);
      }
      s += '"';
    }
    if (!comEstilo && celula.estilo != 0) {
      s += " s=\"";
      acrescentarInteiro(s, celula.estilo);
      s += '"';
    }
    // Its children are copied, except orphaned shared formulas, and a cell without children is
    // self-closed.
    if (!celula.modelo.first_child()) {
      s += "/>";
      return;
    }
    s += '>';
    for (pugi::xml_node f : celula.modelo.children()) {
      // The rest of a shared formula whose first cell was overwritten has no text left to
      // share: it keeps its last computed value, as the spreadsheets do when a formula's
      // source is gone, instead of a formula no program can read.
      const bool semOrigem =
          nomeLocal(f) == "f" && std::string_view(f.attribute("t").value()) == "shared" &&
          !f.attribute("ref") && conteudo_.formulaSemOrigem(f.attribute("si").value());
      if (!semOrigem) acrescentarNoXml(s, f);
    }
    s += "</";
    s += prefixo_;
    s += "c>";
    return;
  }

  // Other cells get a reference built from the row and column numbers.
  s += " r=\"";
  acrescentarReferencia(s, linha_.numero, celula.coluna);
  s += '"';
  if (celula.estilo != 0) {
    s += " s=\"";
    acrescentarInteiro(s, celula.estilo);
    s += '"';
  }
  const bool nossa = celula.origem == OrigemCelula::Nossa;
  // Only cells written by the program carry a value. Any other non-template cell is written as an
  // empty, possibly styled, cell.
  const TipoCelula tipo = nossa ? celula.tipo : TipoCelula::Vazia;
  const auto valor = [&](auto&& escrever) {
    s += "><";
    s += prefixo_;
    s += "v>";
    escrever();
    s += "</";
    s += prefixo_;
    s += "v></";
    s += prefixo_;
    s += "c>";
  };
  switch (tipo) {
    case TipoCelula::Vazia:
      s += "/>";
      break;
    case TipoCelula::Inteiro:
      // palavra holds the integer's bits, read back as signed.
      valor([&] { acrescentarInteiro(s, static_cast<qint64>(celula.palavra)); });
      break;
    case TipoCelula::Real: {
      const double d = std::bit_cast<double>(celula.palavra);
      if (std::isfinite(d)) {
        valor([&] { acrescentarReal(s, d); });
      } else {
        // No number in the file can be infinite or NaN: the cell shows the error instead.
        s += " t=\"e\"";
        valor([&] { s += "#NUM!"; });
      }
      break;
    }
    case TipoCelula::Texto: {
      // A text cell's palavra is an index into textos(). The text is written inline, with
      // xml:space="preserve" when precisaPreservarEspacos asks for it.
      const std::string& texto = conteudo_.textos()[celula.palavra];
      s += " t=\"inlineStr\"><";
      s += prefixo_;
      s += "is><";
      s += prefixo_;
      s += 't';
      if (precisaPreservarEspacos(texto)) s += " xml:space=\"preserve\"";
      s += '>';
      acrescentarTextoXml(s, texto);
      s += "</";
      s += prefixo_;
      s += "t></";
      s += prefixo_;
      s += "is></";
      s += prefixo_;
      s += "c>";
      break;
    }
  }
}

void GeradorXmlPlanilha::escreverFim() {
  const pugi::xml_node dados = conteudo_.dadosDaPlanilha();
  pendente_ += "</";
  pendente_ += dados.name();
  pendente_ += '>';
  // The siblings after sheetData are copied before the root element is closed.
  for (pugi::xml_node f = dados.next_sibling(); f; f = f.next_sibling())
    acrescentarNoXml(pendente_, f);
  pendente_ += "</";
  pendente_ += dados.parent().name();
  pendente_ += '>';
}
