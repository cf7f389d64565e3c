/*
 * Reads and rewrites the XML parts of a workbook package through pugixml, and computes package
 * part names. lerXml parses a part into a document, and filho and nomeLocal find elements whatever
 * their namespace prefix. inserirNaOrdem adds an element at its place in a schema sequence.
 * xmlComoTexto and acrescentarNoXml serialize the document again without indentation, through a
 * writer that appends to a std::string. resolverAlvo and parteDeRelacoes turn relationship targets
 * and part names into other part names, and no state is shared between calls.
 */
#include "core/reports/XmlDoPacote.h"

#include <vector>

namespace {

// pugixml hands output over in chunks, and each chunk is appended to the referenced string, which
// must outlive the writer.
struct EscritorTexto : pugi::xml_writer {
  std::string& saida;
  explicit EscritorTexto(std::string& s) : saida(s) {}
  void write(const void* dados, size_t tamanho) override {
    saida.append(static_cast<const char*>(dados), tamanho);
  }
};

}  // namespace

bool lerXml(pugi::xml_document& doc, std::string_view texto) {
  const auto resultado =
      doc.load_buffer(texto.data(), texto.size(),
                      pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  // A parse that succeeds but yields no root element, such as empty text or only a comment, still
  // returns false.
  return static_cast<bool>(resultado) && doc.document_element();
}

std::string xmlComoTexto(const pugi::xml_document& doc) {
  // Printing the root element emits no declaration, so the declaration is written here by hand
  // before the tree.
  std::string saida = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  acrescentarNoXml(saida, doc.document_element());
  return saida;
}

void acrescentarNoXml(std::string& saida, pugi::xml_node no) {
  EscritorTexto escritor(saida);
  no.print(escritor, "", pugi::format_raw, pugi::encoding_utf8);
}

std::string_view nomeLocal(pugi::xml_node no) {
  std::string_view nome = no.name();
  const size_t doisPontos = nome.find(':');
  return doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1);
}

pugi::xml_node filho(pugi::xml_node pai, std::string_view nome) {
  for (pugi::xml_node f : pai.children())
    if (f.type() == pugi::node_element && nomeLocal(f) == nome) return f;
  return {};
}

pugi::xml_node inserirNaOrdem(pugi::xml_node pai, const char* nome,
                              std::span<const std::string_view> ordem) {
  // posicaoNova is nome's index in ordem, or ordem.size() when nome is not listed; a child whose
  // name is unlisted gets ordem.size() the same way. With ordem {a,b,c}, inserting b (1) among
  // children c,a puts it after a (0<1) but not after c (2).
  size_t posicaoNova = 0;
  for (std::string_view n : ordem) {
    if (n == nome) break;
    ++posicaoNova;
  }
  pugi::xml_node anterior;
  for (pugi::xml_node f : pai.children()) {
    if (f.type() != pugi::node_element) continue;
    size_t posicao = 0;
    for (std::string_view n : ordem) {
      if (n == nomeLocal(f)) break;
      ++posicao;
    }
    // The last qualifying child in document order wins, not the one with the highest position.
    if (posicao < posicaoNova) anterior = f;
  }
  return anterior ? pai.insert_child_after(nome, anterior) : pai.prepend_child(nome);
}

std::string resolverAlvo(std::string_view origem, std::string_view alvo) {
  std::vector<std::string> partes;
  auto acrescentar = [&partes](std::string_view caminho) {
    size_t inicio = 0;
    // The <= makes the text after the final '/' count as a segment; empty segments from "//" or a
    // trailing '/' are skipped.
    while (inicio <= caminho.size()) {
      size_t fim = caminho.find('/', inicio);
      if (fim == std::string_view::npos) fim = caminho.size();
      const std::string_view parte = caminho.substr(inicio, fim - inicio);
      if (parte == "..") {
        if (!partes.empty()) partes.pop_back();
      } else if (!parte.empty() && parte != ".") {
        partes.emplace_back(parte);
      }
      inicio = fim + 1;
    }
  };
  // An absolute target ("/xl/x.xml") ignores origem. A ".." above the top is dropped:
  // "xl/workbook.xml" + "../docProps/app.xml" gives [xl], then pops to [], then gives
  // "docProps/app.xml".
  if (alvo.empty() || alvo.front() != '/') {
    const size_t barra = origem.rfind('/');
    if (barra != std::string_view::npos) acrescentar(origem.substr(0, barra));
  }
  acrescentar(alvo);
  std::string caminho;
  for (const std::string& p : partes) {
    if (!caminho.empty()) caminho.push_back('/');
    caminho += p;
  }
  return caminho;
}

std::string parteDeRelacoes(std::string_view parte) {
  const size_t barra = parte.rfind('/');
  // A part at the package root, such as "a.xml", gives "_rels/a.xml.rels".
  if (barra == std::string_view::npos) return "_rels/" + std::string(parte) + ".rels";
  return std::string(parte.substr(0, barra)) + "/_rels/" + std::string(parte.substr(barra + 1)) +
         ".rels";
}
