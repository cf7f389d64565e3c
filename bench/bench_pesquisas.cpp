// The trials dataset over 5,000 trials and 10,000 subjects: the looked-up display fields (subject,
// group, evaluator) of one grid page, and a search that builds the text of every row.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "AmbienteDeMedicao.h"
#include "core/records/PesquisaCadastro.h"
#include "core/records/untDM.h"

namespace {

constexpr int kAvaliacoes = 5000;
constexpr int kAvaliados = 10000;
constexpr int kLinhasPorPagina = 40;

// A data module whose database holds the trials, their subjects, groups and evaluators.
TfrmDM& DmComAvaliacoes() {
  static TfrmDM& dm = *new TfrmDM([] {
    const QString caminho = CasaDeMedicao().path() + "/pesquisas.db";
    QFile::remove(caminho);
    return caminho;
  }());
  static const bool preenchido = [] {
    const char* const comandos[] = {
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO AVALIADOS (Avaliado, Nome, Apelido, Nascimento, Sexo, Altura, Modalidade, "
        "Posicao) SELECT i, 'AVALIADO DE NOME BEM LONGO ' || i, 'A' || i, "
        "'1990-03-15T00:00:00.000', 'F', 1.7, 'VOLEIBOL', 'LEVANTADORA' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
        "INSERT INTO GRUPOS (Grupo, Nome, Temporada) SELECT i, 'GRUPO ' || i, '2024' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
        "INSERT INTO AVALIADORES (Avaliador, Nome) SELECT i, 'AVALIADOR ' || i FROM n",
        "INSERT INTO LABORATORIO (Nome) VALUES ('LABORATÓRIO DE BIOMECÂNICA')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO AVALIACOES (Avaliacao, Avaliado, Grupo, Data, Idade, Sexo, Peso, Avaliador, "
        "Exercicio, Observacao) SELECT i, (i * 7919) % 10000 + 1, i % 31, "
        "'2024-05-06T07:08:09.000', 20, 'F', 61.5, CAST(i % 13 AS TEXT), 'CMJ', 'OBS ' || i "
        "FROM n",
    };
    bool ok = true;
    for (const char* sql : comandos) ok = ok && dm.conexao().executar(QString::fromUtf8(sql));
    ok = ok && dm.Commit();
    for (Conjunto* c : {&dm.qAvaliados(), &dm.qGrupos(), &dm.qAvaliadores(), &dm.qLaboratorio(),
                        &dm.qAvaliacoes()}) {
      ok = ok && c->refresh();
    }
    return ok && dm.qAvaliacoes().recordCount() == kAvaliacoes &&
           dm.qAvaliados().recordCount() == kAvaliados;
  }();
  if (!preenchido) qFatal("could not fill the trials table");
  return dm;
}

// What a grid asks for one page: the display text of every cell of 40 rows, the page moving
// through the table from one iteration to the next.
void Pagina(benchmark::State& estado, bool comDerivados) {
  const Conjunto& avaliacoes = DmComAvaliacoes().qAvaliacoes();
  int primeira = 0;
  for (auto _ : estado) {
    for (int linha = primeira; linha < primeira + kLinhasPorPagina; ++linha) {
      for (int campo = 0; campo < avaliacoes.quantidadeCampos(); ++campo) {
        if (!comDerivados && avaliacoes.campos()[campo].derivado) continue;
        benchmark::DoNotOptimize(avaliacoes.textoExibidoNaLinha(linha, campo));
      }
    }
    primeira = (primeira + kLinhasPorPagina) % (kAvaliacoes - kLinhasPorPagina);
  }
  estado.SetItemsProcessed(estado.iterations() * kLinhasPorPagina);
}

void BM_PaginaDeAmostragens(benchmark::State& estado) {
  Pagina(estado, true);
}
BENCHMARK(BM_PaginaDeAmostragens)->Unit(benchmark::kMillisecond);

// Reference: the same page with the table's own columns only.
void BM_ReferenciaPaginaSoColunas(benchmark::State& estado) {
  Pagina(estado, false);
}
BENCHMARK(BM_ReferenciaPaginaSoColunas)->Unit(benchmark::kMillisecond);

// A word only the last trial holds: every trial's text is built, looked-up fields included.
void BM_LocalizarAmostragemNoFim(benchmark::State& estado) {
  Conjunto& avaliacoes = DmComAvaliacoes().qAvaliacoes();
  for (auto _ : estado) {
    avaliacoes.first();
    EstadoPesquisa pesquisa{QStringLiteral("[OBS 5000]"), QString()};
    if (!LocalizarProximo(avaliacoes, pesquisa)) estado.SkipWithError("não achou");
  }
  estado.SetItemsProcessed(estado.iterations() * kAvaliacoes);
}
BENCHMARK(BM_LocalizarAmostragemNoFim)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ExecutarMedicoes<QCoreApplication>(argc, argv);
}
