/*
 * Merges three sources of a sheet's cells into one resolved row at a time: the blocks of values
 * written into it, the rows the package already held, and the range formatting requests. The
 * constructor orders the blocks by first row and finds the last row any source reaches. proxima
 * then sweeps the rows upward from 1. It admits blocks when their first row comes and drops them
 * after their last, picks the package row of the same number, and lists the formats over the row.
 * Each cell's style is chosen by estiloBase and then passed through estiloFinal, which applies the
 * covering formats through Estilos and caches the outcome while the row's formats stay the same.
 */
#include "core/reports/PercursoPlanilha.h"

#include <algorithm>

#include "core/reports/Estilos.h"

PercursoPlanilha::PercursoPlanilha(const ConteudoPlanilha& conteudo, Estilos& estilos)
    : conteudo_(conteudo), estilos_(estilos) {
  const auto& blocos = conteudo.blocos();
  ordemBlocos_.resize(blocos.size());
  // Block indices start in writing order, and ultimaLinha_ becomes the lowest row any block
  // reaches.
  for (size_t i = 0; i < blocos.size(); ++i) {
    ordemBlocos_[i] = static_cast<int>(i);
    ultimaLinha_ = std::max(ultimaLinha_, blocos[i].area.linha2);
  }
  // Sorting by first row lets proxima admit blocks with one forward cursor, and the stable sort
  // keeps blocks that start on the same row in writing order.
  std::stable_sort(ordemBlocos_.begin(), ordemBlocos_.end(), [&blocos](int a, int b) {
    return blocos[static_cast<size_t>(a)].area.linha1 < blocos[static_cast<size_t>(b)].area.linha1;
  });
  // The package rows are taken as sorted by number: back() is the last one, and proxima walks them
  // with a single cursor.
  if (!conteudo.linhasDoModelo().empty())
    ultimaLinha_ = std::max(ultimaLinha_, conteudo.linhasDoModelo().back().numero);
  for (const FormatoDeIntervalo& f : conteudo.formatos())
    ultimaLinha_ = std::max(ultimaLinha_, f.area.linha2);
}

int PercursoPlanilha::estiloBase(const Vaga& vaga, int coluna, pugi::xml_node linhaModelo) const {
  // A value written into a cell keeps the cell's format, as in the spreadsheet programs; an
  // empty cell takes its row's or column's.
  if (vaga.modelo) return vaga.modelo.attribute("s").as_int();
  if (linhaModelo && linhaModelo.attribute("customFormat").as_bool())
    return linhaModelo.attribute("s").as_int();
  // Any negative value from estiloDaColuna is clamped to style 0.
  return std::max(0, conteudo_.estiloDaColuna(coluna));
}

// Results are cached by base and column, and stay valid only while the row's list of formats is
// unchanged; proxima clears both caches when that list changes. Base 0, the common case, uses a
// vector indexed by column with -1 for unknown. Other bases pack the base into the high 32 bits
// and the column into the low 32, so base 3 and column 5 give the key 0x0000000300000005.
int PercursoPlanilha::estiloFinal(int base, int coluna) {
  int* guardado = nullptr;
  if (base == 0) {
    if (coluna >= static_cast<int>(cacheSemBase_.size()))
      cacheSemBase_.resize(static_cast<size_t>(coluna) + 1, -1);
    guardado = &cacheSemBase_[static_cast<size_t>(coluna)];
  } else {
    const auto chave = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(base)) << 32) |
                       static_cast<std::uint32_t>(coluna);
    guardado = &cacheComBase_.try_emplace(chave, -1).first->second;
  }
  if (*guardado >= 0) return *guardado;
  int estilo = base;
  const auto& formatos = conteudo_.formatos();
  // Formats are applied in index order, so a later request over the same column derives from the
  // earlier one's result.
  for (const int f : formatosDaLinha_) {
    const FormatoDeIntervalo& formato = formatos[static_cast<size_t>(f)];
    if (coluna >= formato.area.coluna1 && coluna <= formato.area.coluna2)
      estilo = estilos_.derivar(estilo, formato.alteracao);
  }
  *guardado = estilo;
  return estilo;
}

// Advances linha_ until it reaches a row that holds a block, a package row or a format, fills
// saida with that row and returns true. Rows with none of these are skipped, and false is returned
// once linha_ passes ultimaLinha_. The block cursor, the active list, the package-row cursor and
// the previous row's formats carry over between calls.
bool PercursoPlanilha::proxima(LinhaResolvida& saida) {
  const auto& blocos = conteudo_.blocos();
  const auto& linhasModelo = conteudo_.linhasDoModelo();
  const auto& formatos = conteudo_.formatos();
  while (linha_ <= ultimaLinha_) {
    const int l = linha_++;
    bool novos = false;
    while (proximoBloco_ < ordemBlocos_.size() &&
           blocos[static_cast<size_t>(ordemBlocos_[proximoBloco_])].area.linha1 <= l) {
      ativos_.push_back(ordemBlocos_[proximoBloco_++]);
      novos = true;
    }
    // A block whose last row is above l is finished for good, because l only grows.
    std::erase_if(ativos_, [&](int b) { return blocos[static_cast<size_t>(b)].area.linha2 < l; });
    // Later assignments win over earlier ones where they overlap.
    if (novos) std::sort(ativos_.begin(), ativos_.end());
    const LinhaDoModelo* modelo = nullptr;
    // Package rows numbered below l are passed over without being used; the one numbered l, if
    // there is one, becomes modelo.
    while (proximaLinhaModelo_ < linhasModelo.size() &&
           linhasModelo[proximaLinhaModelo_].numero <= l) {
      if (linhasModelo[proximaLinhaModelo_].numero == l)
        modelo = &linhasModelo[proximaLinhaModelo_];
      ++proximaLinhaModelo_;
    }
    formatosDaLinha_.clear();
    // Every format is tested on every row.
    for (size_t f = 0; f < formatos.size(); ++f)
      if (formatos[f].area.linha1 <= l && l <= formatos[f].area.linha2)
        formatosDaLinha_.push_back(static_cast<int>(f));
    // Cached styles depend on which formats cover the row, so consecutive rows under the same
    // formats share their cache.
    if (formatosDaLinha_ != formatosAnteriores_) {
      cacheSemBase_.clear();
      cacheComBase_.clear();
      formatosAnteriores_ = formatosDaLinha_;
    }
    if (ativos_.empty() && !modelo && formatosDaLinha_.empty()) continue;

    // primeira starts past the last column and ultima at 0, so the two cross when no source names
    // a column. The package row's cells are taken as sorted by column: front() and back() give its
    // span.
    int primeira = kUltimaColuna + 1;
    int ultima = 0;
    for (const int b : ativos_) {
      primeira = std::min(primeira, blocos[static_cast<size_t>(b)].area.coluna1);
      ultima = std::max(ultima, blocos[static_cast<size_t>(b)].area.coluna2);
    }
    if (modelo && !modelo->celulas.empty()) {
      primeira = std::min(primeira, modelo->celulas.front().first);
      ultima = std::max(ultima, modelo->celulas.back().first);
    }
    for (const int f : formatosDaLinha_) {
      primeira = std::min(primeira, formatos[static_cast<size_t>(f)].area.coluna1);
      ultima = std::max(ultima, formatos[static_cast<size_t>(f)].area.coluna2);
    }
    saida.numero = l;
    saida.modelo = modelo ? modelo->no : pugi::xml_node();
    saida.celulas.clear();
    // A package row with no cells is still returned, so that it is written back; any other empty
    // span is skipped.
    if (ultima < primeira) {
      if (modelo) return true;
      continue;
    }
    // vagas_ spans primeira to ultima, and each pass overwrites the one before it. The result is
    // that formats yield to the package cell, and the package cell yields to our blocks, with a
    // higher block index winning over a lower one.
    vagas_.assign(static_cast<size_t>(ultima - primeira + 1), Vaga{});
    for (const int f : formatosDaLinha_) {
      const Retangulo& a = formatos[static_cast<size_t>(f)].area;
      for (int c = a.coluna1; c <= a.coluna2; ++c)
        vagas_[static_cast<size_t>(c - primeira)].origem = OrigemCelula::SoFormato;
    }
    if (modelo) {
      for (const auto& [c, no] : modelo->celulas) {
        Vaga& v = vagas_[static_cast<size_t>(c - primeira)];
        v.origem = OrigemCelula::DoModelo;
        v.modelo = no;
      }
    }
    for (const int b : ativos_) {
      const Retangulo& a = blocos[static_cast<size_t>(b)].area;
      for (int c = a.coluna1; c <= a.coluna2; ++c) {
        Vaga& v = vagas_[static_cast<size_t>(c - primeira)];
        v.origem = OrigemCelula::Nossa;
        v.bloco = b;
      }
    }
    for (int c = primeira; c <= ultima; ++c) {
      const Vaga& v = vagas_[static_cast<size_t>(c - primeira)];
      if (v.origem == OrigemCelula::Nenhuma) continue;
      CelulaResolvida celula;
      celula.coluna = c;
      celula.origem = v.origem;
      celula.modelo = v.modelo;
      celula.estilo = estiloFinal(estiloBase(v, c, saida.modelo), c);
      if (v.origem == OrigemCelula::Nossa) {
        const BlocoGravado& bloco = blocos[static_cast<size_t>(v.bloco)];
        // A block holds its values row by row over its own area. For area B3:D5 (3 columns), row 4
        // and column 3 give (4-3)*3 + (3-2) = 4.
        const size_t i =
            static_cast<size_t>(l - bloco.area.linha1) * static_cast<size_t>(bloco.area.colunas()) +
            static_cast<size_t>(c - bloco.area.coluna1);
        celula.tipo = bloco.tipos[i];
        celula.palavra = bloco.palavras[i];
        // An empty value that keeps style 0 leaves no cell. A format-only cell is dropped in the
        // same way when its formats come to style 0.
        if (celula.tipo == TipoCelula::Vazia && celula.estilo == 0) continue;
      } else if (v.origem == OrigemCelula::SoFormato && celula.estilo == 0) {
        continue;
      }
      saida.celulas.push_back(celula);
    }
    // The row is returned if it kept any cell or has a package row to carry; otherwise the sweep
    // goes on.
    if (!saida.celulas.empty() || modelo) return true;
  }
  return false;
}
