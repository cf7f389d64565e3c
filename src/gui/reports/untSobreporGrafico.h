#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <memory>

#include "gui/app/Dialogo.h"
#include "gui/trial/GraficoAmostragem.h"

class Conjunto;
class ConjuntoAmostras;
class OperacoesPrincipais;
class QCheckBox;
class QPushButton;
class TfrmConsulta;
class TfrmDM;

// Which of the eleven stored quantities are drawn, in the trial chart's series order.
using SeriesEscolhidas = std::bitset<GraficoAmostragem::kSeries>;

// What the overlay takes from the current trial row for its titles.
struct CabecalhoDaSobreposicao {
  qint64 avaliacao = 0;
  QString avaliado;  // the subject's name
  QDateTime data;
  QString lateralP1;
  QString lateralP2;
};
[[nodiscard]] CabecalhoDaSobreposicao LerCabecalhoDaSobreposicao(const Conjunto& avaliacoes);

// The chosen quantities of every loaded sample on the chart, all eleven series replaced (the
// others left empty and out of the legend), with the overlay's series and chart titles.
// `progresso` hears the number of samples read so far, now and then.
void PreencherSobreposicao(GraficoAmostragem& grafico, const CabecalhoDaSobreposicao& cabecalho,
                           const ConjuntoAmostras& amostras, SeriesEscolhidas escolhidas,
                           const std::function<void(int lidas)>& progresso = {});

// A chart that is never shown on screen, laid out at this size.
[[nodiscard]] std::unique_ptr<GraficoAmostragem> NovoGraficoForaDaTela(const QSize& tamanho);
// The chart painted into a white picture of its own size, its top left corner at (1, 0).
[[nodiscard]] QImage FotografarGrafico(GraficoAmostragem& grafico);

// The overlay window "Sobrepor Gráficos": the user picks quantities of the browser's current
// trial, and gets them drawn together in one picture.
class TfrmSobreporGrafico : public Dialogo {
  Q_OBJECT

 public:
  // tamanhoDaConsulta: the browser's size, which the picture window takes.
  TfrmSobreporGrafico(OperacoesPrincipais& principal, TfrmDM& dm, QString arquivoConfiguracao,
                      const QSize& tamanhoDaConsulta, QWidget* pai);
  ~TfrmSobreporGrafico() override;

  QCheckBox* cpForca1N;
  QCheckBox* cpForca2N;
  QCheckBox* cpForca3N;
  QCheckBox* cpForca3kgf;
  QCheckBox* cpForcaResultante;
  QCheckBox* cpAceleracao;
  QCheckBox* cpVelocidade;
  QCheckBox* cpPosicaoM;
  QCheckBox* cpPosicaoCM;
  QCheckBox* cpPotenciaW;
  QCheckBox* cpGravidade;
  QPushButton* btGerarGrafico;
  QPushButton* btCancelar;

  // In series order.
  [[nodiscard]] const std::array<QCheckBox*, GraficoAmostragem::kSeries>& caixas() const {
    return caixas_;
  }
  [[nodiscard]] SeriesEscolhidas escolhidas() const;
  // The chart of the last picture, kept as it was drawn; null before the first.
  [[nodiscard]] GraficoAmostragem* grafico() const { return grafico_.get(); }

  void btGerarGraficoClick();

 private:
  void gravarEscolhas();
  void preencherComProgresso();
  void mostrarFigura();

  OperacoesPrincipais& principal_;
  TfrmDM& dm_;
  QString arquivoConfiguracao_;
  QSize tamanhoDaConsulta_;
  std::array<QCheckBox*, GraficoAmostragem::kSeries> caixas_{};
  std::unique_ptr<GraficoAmostragem> grafico_;
};

// The browser's "Sobrepor Gráficos" request: the window centred over the main window, modal,
// freed when it closes.
void ExecutarSobreporGrafico(OperacoesPrincipais& principal, TfrmDM& dm,
                             const QString& arquivoConfiguracao, TfrmConsulta& consulta);
