/*
 * Runs one trial from set-up to save. NovaAvaliacao chains the set-up window (Configurar), a
 * reread of the platform parameters, the start window, the platform check, an optional countdown
 * and the device start. After that a zero-interval timer calls ColetarAmostra on every idle pass
 * until a step reports an end. FinalizarColeta then fills gaps, plots, stops the devices, saves,
 * and may export. Every path that emitted amostragemEmCurso(true) ends in Encerrar, directly or
 * through FinalizarColeta, which re-enables the commands. dados_, opcoes_, coleta_ and the Esc
 * flags are shared across these steps.
 */
#include "gui/trial/ComandoNovaAvaliacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "core/device/MonitorDePlataformas.h"
#include "core/records/untDM.h"
#include "core/settings/ArquivoConfiguracao.h"
#include "core/settings/EscolhasAmostragem.h"
#include "core/settings/Pastas.h"
#include "core/trial/PartidaDaColeta.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/calibration/untInicio.h"
#include "gui/trial/GraficoAmostragem.h"
#include "gui/trial/PlotagemAmostragem.h"
#include "gui/trial/SalvamentoAmostragem.h"
#include "gui/trial/Sons.h"
#include "gui/trial/untNovaAvaliacao.h"
#include "gui/trial/untTempoRegressivo.h"

namespace {

// Fits the window's second count into a byte: 300 becomes 255 and -5 becomes 0.
std::uint8_t Segundos(int valor) {
  return static_cast<std::uint8_t>(std::clamp(valor, 0, 255));
}

}  // namespace

ComandoNovaAvaliacao::ComandoNovaAvaliacao(Ambiente ambiente, QObject* pai)
    : QObject(pai), a_(ambiente), ocioso_(new QTimer(this)) {
  // The idle step: a zero-interval timer runs whenever the event loop has nothing else to do.
  ocioso_->setInterval(0);
  connect(ocioso_, &QTimer::timeout, this, &ComandoNovaAvaliacao::ColetarAmostra);
}

ComandoNovaAvaliacao::~ComandoNovaAvaliacao() = default;

// Common end of every run that announced amostragemEmCurso(true).
void ComandoNovaAvaliacao::Encerrar() {
  a_.principal.HabilitarComandos(true);
  emit amostragemEmCurso(false);
}

void ComandoNovaAvaliacao::NovaAvaliacao() {
  // A second request while samples are being collected is ignored.
  if (coletando_) return;
  emit amostragemEmCurso(true);
  // Monitoring stays off while the set-up runs and the parameters are reread, and comes back on
  // before the start window, which takes the monitor.
  a_.principal.MonitorarPlataformas(false);
  a_.principal.HabilitarComandos(false);
  // Allocated once, at the first trial rather than at start-up, and then reused.
  if (!dados_) dados_ = NovoTDados();
  // The record is cleared before the set-up fills it, so no earlier trial's values survive into
  // this one.
  LimparDados(*dados_, 3, 0, kUltimaAmostra);
  if (!Configurar()) {
    a_.principal.MonitorarPlataformas(true);
    Encerrar();
    return;
  }
  ::LerParametrosPlataformas(ArquivoConfiguracao(a_.pastas.arquivoConfiguracao),
                             &a_.monitor.parametros());
  a_.principal.MonitorarPlataformas(true);

  TfrmInicio inicio(a_.principal, a_.monitor, a_.janela);
  a_.principal.CentralizarJanela(&inicio);
  if (inicio.exec() != QDialog::Accepted) {
    Encerrar();
    return;
  }
  // PlataformasEncontradas ends the run itself through FinalizarColeta, so no Encerrar is needed
  // here.
  if (!PlataformasEncontradas()) return;
  if (opcoes_.TempoRegressivo) {
    TfrmTempoRegressivo contagem(a_.principal, opcoes_.TempoRegressivoTempo,
                                 opcoes_.SinalSonoroTempoRegressivo, a_.sons, a_.janela);
    a_.principal.CentralizarJanela(&contagem);
    if (contagem.exec() != QDialog::Accepted) {
      Encerrar();
      return;
    }
  }
  IniciarColetaDeDados();
}

// Returns false when the set-up window is cancelled. The trial number is the next key of
// qAvaliacoes, and the date is the moment the window opens.
bool ComandoNovaAvaliacao::Configurar() {
  TDados& d = *dados_;
  TfrmNovaAvaliacao janela(a_.principal, a_.dm, a_.monitor, a_.pastas, d.Grupo, a_.janela,
                           versaoDoMotor_);
  a_.principal.CentralizarJanela(&janela);
  ArquivoConfiguracao configuracao(a_.pastas.arquivoConfiguracao);
  const bool manter = LerManterDados(configuracao);
  janela.cpManterDados->setChecked(manter);
  d.Avaliacao = static_cast<std::int32_t>(ProximaChave(a_.dm.qAvaliacoes(), "Avaliacao"));
  d.Data = QDateTime::currentDateTime();
  janela.definirNumero(d.Avaliacao);
  janela.definirData(d.Data.date());
  // With "manter" on, the window starts from the choices saved last time.
  if (manter) janela.restaurar(LerEscolhasAmostragem(configuracao));
  a_.principal.MostrarLogotipo();
  if (janela.exec() != QDialog::Accepted) return false;

  const EscolhasAmostragem escolhas = janela.escolhas();
  // Failing to remember the choices only warns; the trial goes on.
  if (!GravarEscolhasAmostragem(&configuracao, janela.manterDados(), escolhas))
    Mensagem(a_.janela,
             QStringLiteral("As escolhas desta Amostragem não puderam ser lembradas:\n") +
                 configuracao.erro(),
             QMessageBox::Warning);

  // The evaluator's key as decimal text, "0" when nobody has the chosen name.
  const QVariant avaliador = AvaliadorPeloNome(a_.dm.qAvaliadores(), escolhas.Avaliador);
  d.Avaliador = avaliador.isValid() ? QString::number(avaliador.toLongLong()) : QStringLiteral("0");
  d.Avaliado = escolhas.Avaliado.toInt();
  // A non-numeric age gives 0.
  d.Idade = janela.textoIdade().toInt();
  const QString sexo = janela.textoSexo();
  // The first character of the sex text, or a space when the text is empty.
  d.Sexo = sexo.isEmpty() ? QChar(' ') : sexo.front();
  double peso = 0;
  // A weight that does not read as a decimal is stored as 0.
  d.Peso = TextoParaDecimal(escolhas.Peso, &peso) ? peso : 0;
  d.Exercicio = escolhas.Exercicio;
  d.Obs = escolhas.Obs;
  opcoes_.UtilizarMC = escolhas.UtilizarMC;
  opcoes_.SinalSonoroMC = escolhas.SinalSonoroMC;
  opcoes_.DuracaoTotal = escolhas.DuracaoTotal;
  opcoes_.DuracaoTotalTempo = Segundos(escolhas.DuracaoTotalTempo);
  opcoes_.TempoRegressivo = escolhas.TempoRegressivo;
  opcoes_.TempoRegressivoTempo = Segundos(escolhas.TempoRegressivoTempo);
  opcoes_.SinalSonoroTempoRegressivo = escolhas.SinalSonoroTempoRegressivo;
  opcoes_.ExportarAutoExcel = escolhas.ExportarAutoExcel;
  opcoes_.PlanilhaModelo = janela.planilhaModelo();
  return true;
}

// Only an active platform whose lamp is red fails the check. The first one found is named in the
// message and the run ends without collecting; with none found the result is true.
bool ComandoNovaAvaliacao::PlataformasEncontradas() {
  for (int n = 1; n <= 2; ++n) {
    if (!a_.monitor.parametros().plataforma(n).Ativa ||
        a_.principal.EstadoPlataforma(n) != EstadoLampada::Vermelho)
      continue;
    Mensagem(a_.janela,
             QStringLiteral("Interface da Plataforma %1 não encontrada! Verifique a Comunicação.")
                 .arg(n),
             QMessageBox::Critical);
    FinalizarColeta(FimColeta::Nenhum);
    return false;
  }
  return true;
}

// For example, with only platform 2 active, a single platform line lists it with its HardCOM
// value.
QString ComandoNovaAvaliacao::TextoDaColeta() const {
  const ParametrosPlataformas& p = a_.monitor.parametros();
  QString texto = QStringLiteral("\nColetando dados:\n\n");
  for (int n = 1; n <= 2; ++n)
    if (p.plataforma(n).Ativa)
      texto += QStringLiteral("Plataforma %1: %2\n").arg(n).arg(p.plataforma(n).HardCOM);
  return texto + QStringLiteral("Freq. Amostragem 600hz \n\nPara finalizar tecle SHIFT+ESC.");
}

void ComandoNovaAvaliacao::IniciarColetaDeDados() {
  a_.principal.MonitorarPlataformas(false);
  a_.lbTeste.setText(TextoDaColeta());
  const ParametrosPlataformas& p = a_.monitor.parametros();
  const std::array<bool, 2> ativas{p.plataforma(1).Ativa, p.plataforma(2).Ativa};
  // Lamps turn green for active platforms and black for the others.
  for (int n = 1; n <= 2; ++n)
    a_.principal.MostrarEstadoPlataforma(
        n, ativas[n - 1] ? EstadoLampada::Verde : EstadoLampada::Preto);
  a_.lbTeste.show();
  // Paints at once rather than on a later event-loop pass, so the text is on screen while the
  // devices start.
  a_.lbTeste.repaint();

  const ResultadoPartida partida = IniciarColeta(a_.monitor, ativas);
  if (!partida.ok()) {
    // A configuration failure and a start failure get different texts; partida.plataforma names
    // the platform.
    const QString texto =
        partida.falha == ResultadoPartida::Falha::Configuracao
            ? QStringLiteral("Erro ao configurar a Plataforma %1! Verifique a Comunicação.")
            : QStringLiteral(
                  "Erro ao iniciar a coleta de dados da Plataforma %1! Verifique a Comunicação.");
    Mensagem(a_.janela, texto.arg(partida.plataforma), QMessageBox::Critical);
    FinalizarColeta(FimColeta::Nenhum);
    return;
  }
  // Copied once here; the idle step reads only coleta_, never opcoes_.
  coleta_.ativa = ativas;
  coleta_.DuracaoTotal = opcoes_.DuracaoTotal;
  coleta_.DuracaoTotalTempo = opcoes_.DuracaoTotalTempo;
  coleta_.SinalSonoroMC = opcoes_.SinalSonoroMC;
  dados_->Amostras = -1;
  coletando_ = true;
  // Flags are cleared so an Esc from before the collection cannot stop it.
  esc_ = shiftComEsc_ = false;
  // Installed on the whole application, so Esc is seen whichever widget has the focus.
  qApp->installEventFilter(this);
  ocioso_->start();
}

// Stops while Esc is held and Shift was held at the press or is held now; Esc first and Shift next
// also stops.
bool ComandoNovaAvaliacao::TeclasDeParada() const {
  return esc_ && (shiftComEsc_ || (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier));
}

bool ComandoNovaAvaliacao::eventFilter(QObject* objeto, QEvent* evento) {
  const bool pressionada = evento->type() == QEvent::KeyPress;
  if ((pressionada || evento->type() == QEvent::KeyRelease) &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Auto-repeat is ignored so a held key keeps its state. A release clears both flags.
    if (!tecla->isAutoRepeat()) {
      esc_ = pressionada;
      shiftComEsc_ = pressionada && (tecla->modifiers() & Qt::ShiftModifier);
    }
  }
  // Events are only watched, never consumed.
  return QObject::eventFilter(objeto, evento);
}

void ComandoNovaAvaliacao::ColetarAmostra() {
  // A timeout already queued when the collection ended does nothing.
  if (!coletando_) return;
  const PassoColeta passo = ::ColetarAmostra(*dados_, coleta_, a_.monitor, TeclasDeParada());
  if (passo.sinalMassa) a_.sons.tocar(Sons::Som::Sinal);
  // FimColeta::Nenhum means the step wants to go on collecting.
  if (passo.fim != FimColeta::Nenhum) FinalizarColeta(passo.fim);
}

void ComandoNovaAvaliacao::FinalizarColeta(FimColeta fim) {
  // The timer and the filter go first, so no further step runs while the collection is being wound
  // down.
  coletando_ = false;
  ocioso_->stop();
  qApp->removeEventFilter(this);
  a_.lbTeste.clear();
  a_.lbTeste.hide();
  ParametrosPlataformas& p = a_.monitor.parametros();
  const Preenchimento preenchimento = PreencherFaltas(*dados_, p);
  PlotarAmostragem(a_.grafico, *dados_, p);
  a_.principal.MostrarGrafico();
  // On screen before the devices' end, which waits for their last frames.
  a_.grafico.repaint();
  EncerrarColeta(a_.monitor, {p.plataforma(1).Ativa, p.plataforma(2).Ativa});
  // Only Falhas and SemLigacao show the failure message.
  if (fim == FimColeta::Falhas || fim == FimColeta::SemLigacao)
    Mensagem(a_.janela, QStringLiteral("Falha ao coletar, tenta novamente ..."),
             QMessageBox::Critical);
  // Saves only when samples exist; the export runs only after a successful save, with the option
  // on and an export function given.
  if (dados_->Amostras > 0 &&
      SalvarAmostragem(
          {a_.principal, a_.dm, a_.janela, *dados_, p, opcoes_.UtilizarMC, preenchimento}) &&
      opcoes_.ExportarAutoExcel && exportacaoAutomatica_)
    exportacaoAutomatica_(opcoes_.PlanilhaModelo);
  a_.principal.MonitorarPlataformas(true);
  Encerrar();
}
