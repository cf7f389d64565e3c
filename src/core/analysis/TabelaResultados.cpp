/*
 * Builds one results table from analysed trials in two passes. colunasDasMetricas first walks
 * every jump of every trial to merge all metric names into one ordered list, with the sides and
 * the asymmetry each metric needs. montarTabelaResultados then lays out the fixed header columns,
 * the metric columns and a final notes column, and fills one row per jump, or one row for a trial
 * with no jump. Columns must be complete before any row is filled, since rows index them by
 * position. lerTabelaResultados reads and analyses each trial, then hands them all to
 * montarTabelaResultados.
 */
#include "core/analysis/TabelaResultados.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "core/analysis/AnaliseSaltos.h"
#include "core/analysis/CasasDecimais.h"

namespace {

// The columns one metric takes, learnt from every jump that has it.
struct ColunasDaMetrica {
  QString nome;
  QString unidade;
  QStringList lados;
  bool assimetria = false;
};

// Positions matter: inicioDaLinha fills indexes 0 to 8, and jump rows put the jump's number and
// type in the last two.
const char* const kTitulosDoCabecalho[] = {
    "Amostragem", "Avaliado",   "Grupo",      "Temporada", "Data", "Massa Corporal (Kg)",
    "Exercício",  "Lateral P1", "Lateral P2", "Salto",     "Tipo"};
constexpr int kColunasDoCabecalho = std::size(kTitulosDoCabecalho);
// Must stay the index of "Massa Corporal (Kg)" in kTitulosDoCabecalho.
constexpr int kColunaMassa = 5;

// Jumps of different types have different metrics: each new one goes right after the metric
// that precedes it in its own jump, so every type's order survives in the merged table.
std::vector<ColunasDaMetrica> colunasDasMetricas(const std::vector<AmostragemAnalisada>& todas) {
  std::vector<ColunasDaMetrica> metricas;
  for (const AmostragemAnalisada& a : todas) {
    for (const ResultadoSalto& s : a.resultado.saltos) {
      // Starting at -1 makes a new metric with no predecessor in its jump go first.
      int anterior = -1;
      for (const Metrica& m : s.metricas) {
        auto it = std::find_if(metricas.begin(), metricas.end(),
                               [&m](const ColunasDaMetrica& c) { return c.nome == m.nome; });
        // Example: one jump has X then Y, another has X, Z, Y; Z is missing, X sits at 0, so Z
        // goes in at 1, giving X, Z, Y.
        if (it == metricas.end())
          it = metricas.insert(metricas.begin() + (anterior + 1), {m.nome, m.unidade, {}, false});
        // insert returns a valid iterator to the new element, so the index is taken from it rather
        // than the old one.
        anterior = static_cast<int>(it - metricas.begin());
        for (size_t k = 0; k < m.porPlataforma.size(); ++k) {
          // Sides are added in the order first seen across all trials, which becomes the order of
          // their columns.
          const QString lado = a.resultado.lados.value(static_cast<int>(k));
          if (!it->lados.contains(lado)) it->lados << lado;
        }
        // Only a metric seen with exactly two platforms gets an asymmetry column.
        if (m.porPlataforma.size() == 2) it->assimetria = true;
      }
    }
  }
  return metricas;
}

// NaN or infinity becomes a default cell rather than a number.
ValorCelula numero(double v) {
  return std::isfinite(v) ? ValorCelula(v) : ValorCelula();
}

// The mass cell stays default when the header has no mass; the jump number and type are left for
// the caller.
std::vector<ValorCelula> inicioDaLinha(const CabecalhoResultados& c, size_t colunas) {
  std::vector<ValorCelula> linha(colunas);
  linha[0] = c.avaliacao;
  linha[1] = c.avaliado;
  linha[2] = c.grupo;
  linha[3] = c.temporada;
  linha[4] = c.data;
  if (c.massaKg) linha[kColunaMassa] = *c.massaKg;
  linha[6] = c.exercicio;
  linha[7] = c.lateralP1;
  linha[8] = c.lateralP2;
  return linha;
}

}  // namespace

TabelaResultados montarTabelaResultados(const std::vector<AmostragemAnalisada>& amostragens) {
  const std::vector<ColunasDaMetrica> metricas = colunasDasMetricas(amostragens);
  TabelaResultados t;
  for (const char* titulo : kTitulosDoCabecalho) t.colunas.push_back({QString::fromUtf8(titulo)});
  t.colunas[kColunaMassa].casas = 1;  // as the mass is typed
  // Where each metric's columns start: its value, then its sides, then the asymmetry.
  std::vector<int> inicio;
  for (const ColunasDaMetrica& m : metricas) {
    inicio.push_back(static_cast<int>(t.colunas.size()));
    // Example: "Altura" in "cm" with sides "Esq" and "Dir" gives "Altura (cm)", "Altura (cm) -
    // Esq", "Altura (cm) - Dir", then "Altura - Assimetria (%)".
    const QString titulo = QStringLiteral("%1 (%2)").arg(m.nome, m.unidade);
    const int casas = casasDecimais(m.unidade);
    t.colunas.push_back({titulo, casas});
    for (const QString& lado : m.lados) t.colunas.push_back({titulo + " - " + lado, casas});
    if (m.assimetria) t.colunas.push_back({m.nome + QStringLiteral(" - Assimetria (%)"), 1});
  }
  t.colunas.push_back({QStringLiteral("Avisos")});
  // The notes column is always the last, at n - 1.
  const size_t n = t.colunas.size();

  for (const AmostragemAnalisada& a : amostragens) {
    const ResultadoAnalise& r = a.resultado;
    // A trial with no jumps still gets a row: its header, no jump number or type, and notes
    // beginning with kNenhumSalto.
    if (r.saltos.empty()) {
      std::vector<ValorCelula> linha = inicioDaLinha(a.cabecalho, n);
      linha[n - 1] = (QStringList{QString::fromUtf8(kNenhumSalto)} + r.avisos).join("; ");
      t.linhas.push_back(std::move(linha));
    }
    for (size_t j = 0; j < r.saltos.size(); ++j) {
      const ResultadoSalto& s = r.saltos[j];
      std::vector<ValorCelula> linha = inicioDaLinha(a.cabecalho, n);
      // Jumps are numbered from 1 in the order the analysis returned them.
      linha[kColunasDoCabecalho - 2] = static_cast<qint64>(j + 1);
      linha[kColunasDoCabecalho - 1] = nomeTipoSalto(s.tipo);
      for (size_t i = 0; i < metricas.size(); ++i) {
        const Metrica* m = s.metrica(metricas[i].nome);
        if (!m) continue;
        linha[inicio[i]] = numero(m->valor);
        for (size_t k = 0; k < m->porPlataforma.size(); ++k) {
          // Always found, because colunasDasMetricas collected every side from these same trials.
          const int lado = static_cast<int>(metricas[i].lados.indexOf(r.lados.value(int(k))));
          linha[inicio[i] + 1 + lado] = numero(m->porPlataforma[k]);
        }
        // The asymmetry column sits right after the metric's side columns.
        if (metricas[i].assimetria && m->porPlataforma.size() == 2)
          linha[inicio[i] + 1 + metricas[i].lados.size()] = numero(m->assimetria);
      }
      // The jump's own notes come first, then the trial's.
      linha[n - 1] = (s.avisos + r.avisos).join("; ");
      t.linhas.push_back(std::move(linha));
    }
  }
  return t;
}

Resultado lerTabelaResultados(Conexao& conexao, const QList<qint64>& avaliacoes,
                              TabelaResultados& tabela, const ProgressoResultados& progresso) {
  std::vector<AmostragemAnalisada> analisadas;
  analisadas.reserve(avaliacoes.size());
  const int total = static_cast<int>(avaliacoes.size());
  for (int i = 0; i < total; ++i) {
    AmostragemGravada gravada;
    // A read failure returns at once, leaving tabela unchanged and dropping the trials already
    // analysed.
    if (Resultado r = lerAmostragemGravada(conexao, avaliacoes[i], gravada); !r) return r;
    AmostragemAnalisada a{gravada.cabecalho, analisarSaltos(entradaDaAmostragem(gravada))};
    // The table needs the numbers only; a long trial's velocity curves would add up.
    for (ResultadoSalto& s : a.resultado.saltos) s.velocidade = {};
    analisadas.push_back(std::move(a));
    // Called after each trial, with the count done going from 1 to total.
    if (progresso) progresso(i + 1, total);
  }
  tabela = montarTabelaResultados(analisadas);
  return Resultado::sucesso();
}
