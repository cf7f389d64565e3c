#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/trial/ColetaAmostra.h"
#include "core/trial/Dados.h"

class GraficoAmostragem;
class MonitorDePlataformas;
class OperacoesPrincipais;
class QLabel;
class QTimer;
class Sons;
class TfrmDM;
struct Pastas;

// The trial options chosen in the set-up window, for the trial being run.
struct OpcoesAmostragem {
  bool UtilizarMC = false;
  bool SinalSonoroMC = false;
  bool DuracaoTotal = false;
  std::uint8_t DuracaoTotalTempo = 0;
  bool TempoRegressivo = false;
  std::uint8_t TempoRegressivoTempo = 0;
  bool SinalSonoroTempoRegressivo = false;
  bool ExportarAutoExcel = false;
  QString PlanilhaModelo;  // the chosen template's name as the set-up window shows it
};

// The NovaAvaliacao command: set-up, platform check, countdown, devices started, the collection
// as an idle step, its end, the chart of the forces and the save. It owns the trial record for
// the whole run, from its first trial. Between the command and the end of the collection no other
// command can run, the laboratory window included (amostragemEmCurso tells the main window).
class ComandoNovaAvaliacao : public QObject {
  Q_OBJECT

 public:
  struct Ambiente {
    OperacoesPrincipais& principal;
    TfrmDM& dm;
    MonitorDePlataformas& monitor;
    const Pastas& pastas;
    QLabel& lbTeste;
    GraficoAmostragem& grafico;
    Sons& sons;
    QWidget* janela;  // parent of the windows and messages
  };

  explicit ComandoNovaAvaliacao(Ambiente ambiente, QObject* pai = nullptr);
  ~ComandoNovaAvaliacao() override;

  void NovaAvaliacao();

  bool coletando() const { return coletando_; }
  // The record of the last trial; only there once a trial has been started.
  TDados& dados() { return *dados_; }
  const OpcoesAmostragem& opcoes() const { return opcoes_; }
  // The workbook engine's version as the set-up window asks it; nothing when it cannot start.
  void definirVersaoDoMotor(std::function<std::optional<QString>()> versao) {
    versaoDoMotor_ = std::move(versao);
  }
  // The automatic export of the trial just stored, run when the set-up asked for it; it receives
  // the set-up's template entry. The exports live above this area, so the main window gives it.
  void definirExportacaoAutomatica(std::function<void(const QString& modelo)> exportar) {
    exportacaoAutomatica_ = std::move(exportar);
  }

 signals:
  void amostragemEmCurso(bool emCurso);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool Configurar();
  [[nodiscard]] bool PlataformasEncontradas();
  void IniciarColetaDeDados();
  void ColetarAmostra();
  void FinalizarColeta(FimColeta fim);
  void Encerrar();
  QString TextoDaColeta() const;
  bool TeclasDeParada() const;

  Ambiente a_;
  std::unique_ptr<TDados> dados_;
  OpcoesAmostragem opcoes_;
  OpcoesColeta coleta_;  // what the idle step needs, set once when the collection starts
  std::function<std::optional<QString>()> versaoDoMotor_;
  std::function<void(const QString& modelo)> exportacaoAutomatica_;
  QTimer* ocioso_;
  bool coletando_ = false;
  bool esc_ = false;
  bool shiftComEsc_ = false;
};
