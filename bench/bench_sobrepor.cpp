// The overlay picture of a full trial: the loaded samples of the chosen quantities into a chart
// that is never shown, and that chart painted into the picture the picture window shows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <random>
#include <vector>

#include "AmbienteDeMedicao.h"
#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/reports/untSobreporGrafico.h"

namespace {

constexpr int kAmostras = 144000;
// The picture area of the picture window over a browser on a 1280 x 800 main window.
const QSize kFigura(1272, 750 - 61);

// A 240 s trial whose eleven quantities all move: jumps every 12 s over noise.
std::vector<RegistroAmostra> Amostragem() {
  std::mt19937 gerador(5);
  std::normal_distribution<double> ruido(0.0, 4.0);
  std::vector<RegistroAmostra> linhas(kAmostras);
  for (int i = 0; i < kAmostras; ++i) {
    const double t = (i + 1) / 600.0;
    const double fase = std::fmod(t, 12.0);
    const double salto = fase > 9.0 && fase < 9.5 ? -350.0 : (fase > 9.5 && fase < 9.6 ? 900 : 0);
    RegistroAmostra& r = linhas[i];
    r = {1, i + 1, t, 350 + salto + ruido(gerador), 340 + salto + ruido(gerador)};
    r.Forca3N = r.Forca1N + r.Forca2N;
    r.ForcaKGF = r.Forca3N / 9.80665;
    r.ForcaResultante = r.Forca3N - 690;
    r.Aceleracao = r.ForcaResultante / 70.4;
    r.Velocidade = std::sin(t);
    r.PosicaoM = 0.3 * std::cos(t);
    r.PosicaoCM = 100 * r.PosicaoM;
    r.PotenciaW = r.Forca3N * r.Velocidade;
    r.Gravidade = r.Forca3N / 690;
  }
  return linhas;
}

// One full trial stored and loaded as the browser leaves it once its reading has completed; an
// empty text when it is, else what went wrong.
TfrmDM& Banco(QString* erro) {
  static TfrmDM dm(CasaDeMedicao().filePath("sobrepor.db"));
  static const QString falha = []() -> QString {
    RegistroAvaliacao a;
    a.Avaliacao = 1;
    a.Avaliado = 1;
    a.Data = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
    a.LateralP1 = QStringLiteral("Direita");
    a.LateralP2 = QStringLiteral("Esquerda");
    const std::vector<RegistroAmostra> linhas = Amostragem();
    const ResultadoGravacao gravacao = GravarAmostragem(dm, a, linhas);
    if (!gravacao.ok) return gravacao.erro;
    ConjuntoAmostras& amostras = dm.qAvaliacoesDados();
    amostras.close();
    amostras.definirParametro(QStringLiteral("AVALIACAO"), 1);
    if (!amostras.open()) return amostras.ultimoErro();
    if (amostras.recordCount() != kAmostras) return QStringLiteral("the samples were not read");
    if (!dm.qAvaliacoes().locate(QStringLiteral("Avaliacao"), 1)) return QStringLiteral("no trial");
    return QString();
  }();
  *erro = falha;
  return dm;
}

// range(0): how many quantities are drawn, the first ones in series order.
void BM_FiguraDaSobreposicao(benchmark::State& estado) {
  QString erro;
  TfrmDM& dm = Banco(&erro);
  if (!erro.isEmpty()) {
    estado.SkipWithError(erro.toStdString().c_str());
    return;
  }
  SeriesEscolhidas escolhidas;
  for (int s = 0; s < estado.range(0); ++s) escolhidas.set(s);
  const CabecalhoDaSobreposicao cabecalho = LerCabecalhoDaSobreposicao(dm.qAvaliacoes());
  for (auto _ : estado) {
    auto grafico = NovoGraficoForaDaTela(kFigura);
    PreencherSobreposicao(*grafico, cabecalho, dm.qAvaliacoesDados(), escolhidas);
    const QImage figura = FotografarGrafico(*grafico);
    benchmark::DoNotOptimize(figura.constBits());
  }
}
BENCHMARK(BM_FiguraDaSobreposicao)->Arg(3)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return ExecutarMedicoes<QApplication>(argc, argv);
}
