// The trial browser over large trials: switching the current trial, scrolling the samples,
// deleting a full trial, and a page of the trials grid over many trials and subjects.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QScrollBar>

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "AmbienteDeMedicao.h"
#include "PrincipalDeMedicao.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/ExclusaoDeAvaliacao.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/records/GradeDeAvaliacoes.h"
#include "gui/records/GradeDeConjunto.h"
#include "gui/records/untConsulta.h"

namespace {

constexpr int kAmostras = 144000;

std::vector<RegistroAmostra> Amostragem(qint64 avaliacao) {
  std::vector<RegistroAmostra> linhas(kAmostras);
  for (int i = 0; i < kAmostras; ++i) {
    const double t = i / 600.0;
    linhas[i] = {avaliacao, i + 1,   t,       700 + t,  690 - t, 1390.0,  141.7,
                 700.0,     0.5 * t, 0.1 * t, 0.01 * t, t,       350 * t, 0.05 * t};
  }
  return linhas;
}

RegistroAvaliacao Cabecalho(qint64 avaliacao, qint64 avaliado = 1) {
  RegistroAvaliacao a;
  a.Avaliacao = avaliacao;
  a.Avaliado = avaliado;
  a.Data = QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addDays(avaliacao);
  a.Sexo = QStringLiteral("F");
  a.Avaliador = QStringLiteral("0");
  return a;
}

QString Banco(const char* nome) {
  const QString caminho = CasaDeMedicao().path() + '/' + nome;
  QFile::remove(caminho);
  return caminho;
}

// The database of n full trials, written once per file name.
QString BancoComAvaliacoes(const char* nome, int n) {
  static std::map<std::string, QString> prontos;
  auto& caminho = prontos[nome];
  if (!caminho.isEmpty()) return caminho;
  caminho = Banco(nome);
  TfrmDM dm(caminho);
  for (int a = 1; a <= n; ++a)
    if (!GravarAmostragem(dm, Cabecalho(a), Amostragem(a)).ok) return caminho = QString();
  return caminho;
}

void Pintar(QWidget& janela) {
  janela.repaint();
  QCoreApplication::processEvents();
}

// The current trial switched back and forth between two full trials. With ateLerTudo the time runs
// until every sample is read; otherwise only until the first screen is painted, the rest of the
// trial being read outside what a person waits for.
void TrocarAvaliacao(benchmark::State& estado, bool ateLerTudo) {
  const QString caminho = BancoComAvaliacoes("duas.db", 2);
  TfrmDM dm(caminho);
  PrincipalDeMedicao p;
  TfrmConsulta c(p, dm, nullptr);
  c.resize(1272, 750);
  c.show();
  Pintar(c);
  int linha = 0;
  for (auto _ : estado) {
    linha = 1 - linha;
    c.dbAvaliacoes->setCurrentIndex(c.dbAvaliacoes->model()->index(linha, 0));
    c.dbAvaliacoesCellClick();
    c.dbResultados->viewport()->repaint();
    if (!ateLerTudo) estado.PauseTiming();
    QCoreApplication::processEvents();
    if (dm.qAvaliacoesDados().recordCount() != kAmostras) estado.SkipWithError("troca falhou");
    if (!ateLerTudo) estado.ResumeTiming();
  }
}

void BM_TrocarAvaliacaoAtePintar(benchmark::State& estado) {
  TrocarAvaliacao(estado, false);
}
BENCHMARK(BM_TrocarAvaliacaoAtePintar)->Unit(benchmark::kMillisecond);

void BM_TrocarAvaliacaoAteLerTudo(benchmark::State& estado) {
  TrocarAvaliacao(estado, true);
}
BENCHMARK(BM_TrocarAvaliacaoAteLerTudo)->Unit(benchmark::kMillisecond);

// What every scroll or wheel turn of the trials grid costs: the handler on a loaded trial.
void BM_RolarAvaliacoesComAmostrasCarregadas(benchmark::State& estado) {
  const QString caminho = BancoComAvaliacoes("duas.db", 2);
  TfrmDM dm(caminho);
  PrincipalDeMedicao p;
  TfrmConsulta c(p, dm, nullptr);
  c.show();
  for (auto _ : estado) c.dbAvaliacoesCellClick();
}
BENCHMARK(BM_RolarAvaliacoesComAmostrasCarregadas)->Unit(benchmark::kMicrosecond);

void BM_RolarAteAUltimaAmostra(benchmark::State& estado) {
  const QString caminho = BancoComAvaliacoes("duas.db", 2);
  TfrmDM dm(caminho);
  PrincipalDeMedicao p;
  TfrmConsulta c(p, dm, nullptr);
  c.resize(1272, 750);
  c.show();
  Pintar(c);
  QScrollBar* barra = c.dbResultados->verticalScrollBar();
  for (auto _ : estado) {
    barra->setValue(barra->maximum());
    c.dbResultados->viewport()->repaint();
    estado.PauseTiming();
    barra->setValue(0);
    c.dbResultados->viewport()->repaint();
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_RolarAteAUltimaAmostra)->Unit(benchmark::kMillisecond);

// The newest of 50 full trials deleted, then written back outside the timing.
void BM_ExcluirAvaliacaoEntre50(benchmark::State& estado) {
  const QString caminho = BancoComAvaliacoes("cinquenta.db", 50);
  TfrmDM dm(caminho);
  for (auto _ : estado) {
    estado.PauseTiming();
    dm.qAvaliacoes().last();
    estado.ResumeTiming();
    if (!ExcluirAvaliacaoAtual(dm, [](qint64, qint64) {}).ok) estado.SkipWithError("exclusão");
    estado.PauseTiming();
    if (!GravarAmostragem(dm, Cabecalho(50), Amostragem(50)).ok) estado.SkipWithError("regravar");
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_ExcluirAvaliacaoEntre50)->Unit(benchmark::kMillisecond)->Iterations(6);

// Reference: the same rows and trial row deleted by the bare C API in one transaction.
void BM_ReferenciaSqliteExcluir(benchmark::State& estado) {
  const QString caminho = BancoComAvaliacoes("cinquenta.db", 50);
  const QByteArray arquivo = caminho.toUtf8();
  sqlite3* db = nullptr;
  sqlite3_open(arquivo.constData(), &db);
  for (auto _ : estado) {
    sqlite3_exec(db,
                 "BEGIN; DELETE FROM AVALIACOESDADOS WHERE Avaliacao = 50; "
                 "DELETE FROM AVALIACOES WHERE Avaliacao = 50; COMMIT",
                 nullptr, nullptr, nullptr);
    estado.PauseTiming();
    sqlite3_close(db);
    {
      TfrmDM dm(caminho);
      if (!GravarAmostragem(dm, Cabecalho(50), Amostragem(50)).ok) estado.SkipWithError("regravar");
    }
    sqlite3_open(arquivo.constData(), &db);
    estado.ResumeTiming();
  }
  sqlite3_close(db);
}
BENCHMARK(BM_ReferenciaSqliteExcluir)->Unit(benchmark::kMillisecond)->Iterations(6);

// One page of the trials grid drawn over 5,000 trials of 10,000 subjects, at its end.
void BM_PaginaDeAvaliacoes(benchmark::State& estado) {
  const QString caminho = Banco("muitas.db");
  {
    TfrmDM dm(caminho);
    Conexao& banco = dm.conexao();
    bool ok =
        banco.executar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                      "FROM n WHERE i < 10000) INSERT INTO AVALIADOS (Avaliado, "
                                      "Nome, Apelido, Sexo, Altura) SELECT i, 'AVALIADO ' || i, "
                                      "'A' || i, 'F', 1.7 FROM n"));
    ok = ok && banco.executar(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                   "INSERT INTO AVALIACOES (Avaliacao, Avaliado, Grupo, Data, Idade, Sexo, Peso, "
                   "Avaliador) SELECT i, 1 + (i * 7) % 10000, 0, '2024-01-01T08:00:00.000', 30, "
                   "'M', 70.5, '0' FROM n"));
    if (!ok || !dm.Commit()) estado.SkipWithError("preparo");
  }
  TfrmDM dm(caminho);
  PrincipalDeMedicao p;
  TfrmConsulta c(p, dm, nullptr);
  c.resize(1272, 750);
  c.show();
  Pintar(c);
  for (auto _ : estado) c.dbAvaliacoes->viewport()->repaint();
  if (dm.qAvaliacoes().recordCount() != 5000) estado.SkipWithError("avaliações");
}
BENCHMARK(BM_PaginaDeAvaliacoes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ExecutarMedicoes<QApplication>(argc, argv);
}
