/*
 * Loads a workbook package into memory, from a zip file or from the blank parts, parses the
 * content types, root relationships, workbook, workbook relationships and styles, and builds one
 * Planilha per sheet entry. Saving serialises those parsed parts again, streams each sheet whose
 * contents were loaded through a generator on a read-ahead thread, and copies the other parts byte
 * for byte. montar must succeed before any other member is used, and salvarComo prepares sheet
 * contents, calculation settings and the selected tab before anything is serialised.
 */
#include "core/reports/Pasta.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "core/reports/ConteudoPlanilha.h"
#include "core/reports/GeradorXmlPlanilha.h"
#include "core/reports/LeituraAntecipada.h"
#include "core/reports/PastaEmBranco.h"
#include "core/reports/Planilha.h"
#include "core/reports/XmlDoPacote.h"

namespace {

// Written first in the saved package, ahead of every other part.
constexpr std::string_view kTipos = "[Content_Types].xml";

// A template opens as a new workbook of the same kind, with or without macros.
constexpr std::pair<std::string_view, std::string_view> kTiposDeModelo[] = {
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
    {"application/vnd.ms-excel.template.macroEnabled.main+xml",
     "application/vnd.ms-excel.sheet.macroEnabled.main+xml"},
};

// Element order of the workbook root, passed to inserirNaOrdem when a missing calcPr or bookViews
// is added.
constexpr std::string_view kOrdemPasta[] = {"fileVersion",    "fileSharing",
                                            "workbookPr",     "workbookProtection",
                                            "bookViews",      "sheets",
                                            "functionGroups", "externalReferences",
                                            "definedNames",   "calcPr",
                                            "oleSize",        "customWorkbookViews",
                                            "pivotCaches",    "smartTagPr",
                                            "smartTagTypes",  "webPublishing",
                                            "fileRecoveryPr", "webPublishObjects",
                                            "extLst"};

bool terminaCom(std::string_view texto, std::string_view fim) {
  return texto.size() >= fim.size() && texto.substr(texto.size() - fim.size()) == fim;
}

// Both names are decoded as UTF-8 before a case-insensitive compare, so non-ASCII letters also
// match regardless of case.
bool mesmoNome(std::string_view a, std::string_view b) {
  return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
             .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                      Qt::CaseInsensitive) == 0;
}

// Content-type overrides name parts from the package root, with a leading '/'.
pugi::xml_node sobreposicao(pugi::xml_document& tipos, std::string_view parte) {
  for (pugi::xml_node o : tipos.document_element().children()) {
    std::string_view nome = o.attribute("PartName").value();
    // Stripping the slash lets "/xl/workbook.xml" match the part named "xl/workbook.xml".
    if (!nome.empty() && nome.front() == '/') nome.remove_prefix(1);
    // Only Override elements count; the first match is returned.
    if (nomeLocal(o) == "Override" && mesmoNome(nome, parte)) return o;
  }
  // An empty node, which tests false, when no override names the part.
  return {};
}

// The relationship id of a <sheet>, whatever prefix the relationships namespace has there.
std::string_view idDaRelacao(pugi::xml_node sheet) {
  for (pugi::xml_attribute a : sheet.attributes()) {
    const std::string_view nome = a.name();
    // The first attribute whose name ends in ":id" wins, such as "r:id"; an unprefixed "id" does
    // not match.
    if (terminaCom(nome, ":id")) return a.value();
  }
  return {};
}

Resultado danificado(const char* oQue) {
  return Resultado::falha(QStringLiteral("O arquivo não é uma pasta de trabalho válida (%1).")
                              .arg(QString::fromUtf8(oQue)));
}

}  // namespace

Pasta::~Pasta() = default;

// The new Pasta reaches the caller only when montar succeeds; on failure pasta is left untouched.
Resultado Pasta::criarEmBranco(std::unique_ptr<Pasta>& pasta) {
  std::unique_ptr<Pasta> nova(new Pasta());
  if (Resultado r = nova->montar(partesDaPastaEmBranco()); !r) return r;
  pasta = std::move(nova);
  return Resultado::sucesso();
}

Resultado Pasta::abrir(const QString& caminho, std::unique_ptr<Pasta>& pasta) {
  std::vector<ParteDoPacote> partes;
  if (Resultado r = lerArquivoZip(caminho, partes); !r)
    return Resultado::falha(QStringLiteral("Não foi possível abrir %1: %2").arg(caminho, r.erro));
  std::unique_ptr<Pasta> nova(new Pasta());
  if (Resultado r = nova->montar(std::move(partes)); !r)
    return Resultado::falha(QStringLiteral("Não foi possível abrir %1: %2").arg(caminho, r.erro));
  pasta = std::move(nova);
  return Resultado::sucesso();
}

// An exact match is preferred; the case-insensitive pass runs only when none exists, so
// "XL/Workbook.xml" still finds "xl/workbook.xml".
ParteDoPacote* Pasta::parte(std::string_view nome) {
  for (ParteDoPacote& p : partes_)
    if (p.nome == nome) return &p;
  // Part names are case-insensitive in a package.
  for (ParteDoPacote& p : partes_)
    if (mesmoNome(p.nome, nome)) return &p;
  return nullptr;
}

// Removes every part matching the name regardless of case, together with its content-type
// override.
void Pasta::descartarParte(const std::string& nome) {
  std::erase_if(partes_, [&nome](const ParteDoPacote& p) { return mesmoNome(p.nome, nome); });
  if (pugi::xml_node o = sobreposicao(tipos_, nome)) o.parent().remove_child(o);
}

Resultado Pasta::montar(std::vector<ParteDoPacote> partes) {
  // Stored before parsing, since parte searches partes_.
  partes_ = std::move(partes);
  const ParteDoPacote* tipos = parte(kTipos);
  if (!tipos || !lerXml(tipos_, tipos->bytes)) return danificado("tipos de conteúdo");

  pugi::xml_document relacoesPacote;
  const ParteDoPacote* raiz = parte("_rels/.rels");
  if (!raiz || !lerXml(relacoesPacote, raiz->bytes)) return danificado("relações do pacote");
  // When several relationships end in /officeDocument the last one wins; with none, partePasta_
  // stays empty.
  for (pugi::xml_node r : relacoesPacote.document_element().children())
    if (terminaCom(r.attribute("Type").value(), "/officeDocument"))
      partePasta_ = resolverAlvo("", r.attribute("Target").value());
  const ParteDoPacote* pasta = parte(partePasta_);
  if (!pasta || !lerXml(pasta_, pasta->bytes)) return danificado("pasta de trabalho");
  // Only the workbook's own override is retyped: a template main type becomes the workbook type of
  // the same kind, so the saved file is a workbook and not a template.
  if (pugi::xml_node o = sobreposicao(tipos_, partePasta_)) {
    for (const auto& [modelo, pastaComum] : kTiposDeModelo)
      if (o.attribute("ContentType").value() == modelo)
        o.attribute("ContentType").set_value(std::string(pastaComum).c_str());
  }

  parteRelacoes_ = parteDeRelacoes(partePasta_);
  const ParteDoPacote* relacoes = parte(parteRelacoes_);
  if (!relacoes || !lerXml(relacoes_, relacoes->bytes)) return danificado("relações da pasta");
  // Collected first and removed after the loop, because removing a child while iterating its
  // siblings would break the traversal.
  std::vector<pugi::xml_node> calculos;
  for (pugi::xml_node r : relacoes_.document_element().children()) {
    const std::string_view tipo = r.attribute("Type").value();
    if (terminaCom(tipo, "/styles"))
      parteEstilos_ = resolverAlvo(partePasta_, r.attribute("Target").value());
    // The calculation chain lists formula cells; once cells change it would be wrong and the
    // spreadsheet would ask to repair the file. Without it the chain is rebuilt on opening.
    if (terminaCom(tipo, "/calcChain")) calculos.push_back(r);
  }
  for (pugi::xml_node r : calculos) {
    // Drops the chain part and its override as well as the relationship.
    descartarParte(resolverAlvo(partePasta_, r.attribute("Target").value()));
    relacoes_.document_element().remove_child(r);
  }
  // A workbook without a styles relationship, or with unreadable styles, is rejected as damaged.
  const ParteDoPacote* estilos = parteEstilos_.empty() ? nullptr : parte(parteEstilos_);
  if (!estilos || !estilos_.carregar(estilos->bytes)) return danificado("estilos");

  // Sheets are numbered from 1 in the order of their sheet elements, which is the tab order.
  for (pugi::xml_node s : filho(pasta_.document_element(), "sheets").children()) {
    if (nomeLocal(s) != "sheet") continue;
    const std::string_view id = idDaRelacao(s);
    std::string alvo;
    bool deDados = false;
    for (pugi::xml_node r : relacoes_.document_element().children()) {
      // If several relationships share the id the last one wins; deDados tells a worksheet apart
      // from other sheet types such as chart sheets.
      if (r.attribute("Id").value() != id) continue;
      alvo = resolverAlvo(partePasta_, r.attribute("Target").value());
      deDados = terminaCom(r.attribute("Type").value(), "/worksheet");
    }
    if (alvo.empty()) return danificado("planilha sem parte");
    planilhas_.push_back(std::make_unique<Planilha>(*this, s, std::move(alvo), deDados,
                                                    static_cast<int>(planilhas_.size()) + 1));
  }
  if (planilhas_.empty()) return danificado("nenhuma planilha");
  // activeTab is 0-based and a missing value reads as 0: activeTab="2" makes sheet 3 active, and a
  // value past the last tab is clamped to the last sheet.
  const int abaAtiva = filho(filho(pasta_.document_element(), "bookViews"), "workbookView")
                           .attribute("activeTab")
                           .as_int();
  ativa_ = std::clamp(abaAtiva + 1, 1, quantidadePlanilhas());
  return Resultado::sucesso();
}

Planilha* Pasta::planilha(int indice) {
  if (indice < 1 || indice > quantidadePlanilhas()) return nullptr;
  return planilhas_[static_cast<size_t>(indice - 1)].get();
}

// fullCalcOnLoad is set here but never cleared; manual mode writes calcMode, while automatic
// removes the attribute and so falls back to the default automatic mode.
void Pasta::atualizarCalculo() {
  const pugi::xml_node raiz = pasta_.document_element();
  pugi::xml_node calculo = filho(raiz, "calcPr");
  if (!calculo) calculo = inserirNaOrdem(raiz, "calcPr", kOrdemPasta);
  const auto definir = [&calculo](const char* nome, const char* valor) {
    pugi::xml_attribute a = calculo.attribute(nome);
    (a ? a : calculo.append_attribute(nome)).set_value(valor);
  };
  if (recalcular_) definir("fullCalcOnLoad", "1");
  if (modo_ == ModoCalculo::Manual)
    definir("calcMode", "manual");
  else
    calculo.remove_attribute("calcMode");
}

// The file opens on the active sheet, as it does after the spreadsheet programs save it: the
// workbook's active tab, and that sheet's tab alone selected (two selected tabs would open as a
// group, where typing into one sheet changes both).
void Pasta::marcarPlanilhaAtiva() {
  const pugi::xml_node raiz = pasta_.document_element();
  pugi::xml_node vistas = filho(raiz, "bookViews");
  if (!vistas) vistas = inserirNaOrdem(raiz, "bookViews", kOrdemPasta);
  pugi::xml_node vista = filho(vistas, "workbookView");
  if (!vista) vista = vistas.append_child("workbookView");
  if (!vista.attribute("activeTab")) vista.append_attribute("activeTab");
  // ativa_ is 1-based while activeTab is 0-based.
  vista.attribute("activeTab").set_value(ativa_ - 1);
  // A firstSheet past the active tab is removed, so the tab bar does not begin after the active
  // sheet.
  if (vista.attribute("firstSheet").as_int() > ativa_ - 1) vista.remove_attribute("firstSheet");
  for (const auto& p : planilhas_) {
    const bool ativa = p.get() == planilhaAtiva();
    // Loaded contents carry the flag themselves and are regenerated on save.
    if (ConteudoPlanilha* c = p->conteudoCarregado()) {
      c->marcarSelecionada(ativa);
      continue;
    }
    // A sheet not written to is left as it was but for the one attribute.
    ParteDoPacote* parte = this->parte(p->parte());
    if (!parte) continue;
    std::string& xml = parte->bytes;
    constexpr std::string_view kSelecionada = "tabSelected=\"1\"";
    // Each occurrence is changed in place by rewriting the digit: kSelecionada has 15 characters,
    // so i + 13 is the '1' just before the closing quote.
    for (size_t i = xml.find(kSelecionada); i != std::string::npos;
         i = xml.find(kSelecionada, i + 1))
      xml[i + kSelecionada.size() - 2] = ativa ? '1' : '0';
    // When the active sheet has no selected flag, it is added to the first sheetView element; the
    // preceding '<' or prefix colon ensures only an element name matches.
    if (ativa && xml.find(kSelecionada) == std::string::npos) {
      for (size_t i = xml.find("sheetView "); i != std::string::npos;
           i = xml.find("sheetView ", i + 1)) {
        if (i > 0 && (xml[i - 1] == '<' || xml[i - 1] == ':')) {
          // i + 10 is just past "sheetView ", so "<sheetView workbookViewId" becomes "<sheetView
          // tabSelected="1" workbookViewId".
          xml.insert(i + 10, "tabSelected=\"1\" ");
          break;
        }
      }
    }
  }
}

Resultado Pasta::salvarComo(const QString& caminho) {
  // Made absolute first so that caminho_ keeps a full path for later salvar calls.
  const QString absoluto = QFileInfo(caminho).absoluteFilePath();
  for (const auto& p : planilhas_)
    if (ConteudoPlanilha* c = p->conteudoCarregado()) c->prepararGravacao(estilos_);
  atualizarCalculo();
  marcarPlanilhaAtiva();
  // The parsed parts are serialised into locals that outlive gravarArquivoZip, because the list
  // only points at them.
  const std::string textoTipos = xmlComoTexto(tipos_);
  const std::string textoPasta = xmlComoTexto(pasta_);
  const std::string textoRelacoes = xmlComoTexto(relacoes_);
  const std::string textoEstilos = estilos_.comoTexto();

  std::vector<ParteParaGravar> lista;
  lista.push_back({std::string(kTipos), &textoTipos, {}});
  for (const ParteDoPacote& p : partes_) {
    // Skipped because it was already placed first.
    if (p.nome == kTipos) continue;
    ParteParaGravar g{p.nome, &p.bytes, {}};
    if (p.nome == partePasta_) g.bytes = &textoPasta;
    if (p.nome == parteRelacoes_) g.bytes = &textoRelacoes;
    if (p.nome == parteEstilos_) g.bytes = &textoEstilos;
    // A sheet part whose contents were loaded gets no bytes, only a factory that builds a
    // generator and a read-ahead thread for it, so the sheet's text is produced while it is
    // compressed.
    for (const auto& planilha : planilhas_) {
      ConteudoPlanilha* conteudo = planilha->conteudoCarregado();
      if (!conteudo || planilha->parte() != p.nome) continue;
      g.bytes = nullptr;
      // The factory captures this and the contents by pointer, so both must outlive the write; the
      // shared pointers keep the generator and the read-ahead alive as long as the returned
      // reader.
      g.produzir = [conteudo, this]() -> LeitorDeParte {
        auto gerador = std::make_shared<GeradorXmlPlanilha>(*conteudo, estilos_);
        auto antecipada = std::make_shared<LeituraAntecipada>(
            [gerador](char* destino, size_t n) { return gerador->ler(destino, n); });
        return [antecipada](char* destino, size_t n) { return antecipada->ler(destino, n); };
      };
    }
    lista.push_back(std::move(g));
  }
  // On failure caminho_ keeps its previous value.
  if (Resultado r = gravarArquivoZip(absoluto, lista); !r)
    return Resultado::falha(QStringLiteral("Não foi possível salvar %1: %2")
                                .arg(QDir::toNativeSeparators(absoluto), r.erro));
  caminho_ = absoluto;
  return Resultado::sucesso();
}

Resultado Pasta::salvar() {
  // A workbook that was never saved has no path, so salvar fails until salvarComo has succeeded
  // once.
  if (caminho_.isEmpty())
    return Resultado::falha(QStringLiteral("A pasta de trabalho ainda não tem nome de arquivo."));
  return salvarComo(caminho_);
}
