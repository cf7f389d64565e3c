/*
 * Builds the pre-sampling dialog, with one MetadeInicio panel per platform and a 500 ms timer that
 * polls the platform monitor. The constructor reads each platform's Tara and IDC from the
 * configuration file into the monitor's parameters, and only then starts the timer. Each tick
 * refreshes the ports and paints each panel as inactive, answering or not identified. It then
 * enables "Iniciar" according to which active platforms are ready. Each panel's Zerar button calls
 * that platform's OperacoesCalibracao, which receives the same timer, and every accept or reject
 * passes through done.
 */
#include "gui/calibration/untInicio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/calibration/MedicaoCalibracao.h"
#include "core/device/MonitorDePlataformas.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"
#include "gui/app/untProgBar.h"
#include "gui/calibration/CoresCalibracao.h"

// The number suffixes every child's object name, so panel 2 holds "btZerarP2" and
// "cpCargaCorrigidaP2". Zerar starts disabled until a tick finds the platform answering.
MetadeInicio::MetadeInicio(int n, QWidget* pai) : QWidget(pai), numero(n) {
  const QString p = 'P' + QString::number(n);
  lbComunicacaoStatus = new QLabel(QStringLiteral("Plataforma %1 não está ativa!").arg(n), this);
  lbComunicacaoStatus->setObjectName("lbComunicacao" + p + "Status");
  PintarTexto(lbComunicacaoStatus, Qt::black);
  imSensor = new QLabel(this);
  imSensor->setObjectName("imSensor" + p);
  cpCargaCorrigida = new QLineEdit(this);
  cpCargaCorrigida->setObjectName("cpCargaCorrigida" + p);
  // The user never types here; the timer writes the corrected load and clears it when the platform
  // is inactive or not identified.
  cpCargaCorrigida->setReadOnly(true);
  PintarCampo(cpCargaCorrigida, kCorCreme, Qt::black);
  btZerar = new QPushButton(QStringLiteral("Zerar"), this);
  btZerar->setObjectName("btZerar" + p);
  btZerar->setEnabled(false);

  auto* status = new QHBoxLayout;
  status->addWidget(imSensor);
  status->addWidget(lbComunicacaoStatus, 1);
  auto* carga = new QHBoxLayout;
  carga->addWidget(new QLabel(QStringLiteral("Carga Corrigida"), this));
  carga->addWidget(cpCargaCorrigida);
  carga->addWidget(btZerar);
  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(status);
  coluna->addLayout(carga);
}

TfrmInicio::TfrmInicio(OperacoesPrincipais& principal, MonitorDePlataformas& monitor, QWidget* pai)
    : Dialogo(pai), principal_(principal), monitor_(monitor) {
  setObjectName("frmInicio");
  setWindowTitle(QStringLiteral("Início..."));
  PintarJanela(this);

  tmLeitura = new QTimer(this);
  tmLeitura->setObjectName("tmLeitura");
  // At 500 ms, status and load are refreshed twice a second for as long as the timer runs.
  tmLeitura->setInterval(500);
  connect(tmLeitura, &QTimer::timeout, this, &TfrmInicio::tmLeituraTimer);

  auto* titulo = new QLabel(QStringLiteral("Aguardando para iniciar Amostragem..."), this);
  titulo->setObjectName("lbTitulo");
  QFont fonte = titulo->font();
  fonte.setBold(true);
  fonte.setPixelSize(18);
  titulo->setFont(fonte);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(titulo);

  const QPixmap desativado =
      QPixmap::fromImage(principal.imagens().sensor(TfrmImagens::Sensor::Desativado));
  // Platform n lives at index n - 1 in both metade and operacoes_, so platform 1 is index 0 and
  // the tick and the button lambda must use the same offset.
  for (int n = 1; n <= 2; ++n) {
    auto* m = new MetadeInicio(n, this);
    metade[n - 1] = m;
    m->imSensor->setPixmap(desativado);
    coluna->addWidget(m);
    operacoes_[n - 1] =
        std::make_unique<OperacoesCalibracao>(this, principal, monitor, n, tmLeitura);
    // n is captured by value, so each button zeroes only its own platform.
    connect(m->btZerar, &QPushButton::clicked, this, [this, n] { operacoes_[n - 1]->Zerar(); });
  }

  pnBtIniciar = new QWidget(this);
  pnBtIniciar->setObjectName("pnBtIniciar");
  btIniciar = new QPushButton(QStringLiteral("&Iniciar"), pnBtIniciar);
  btIniciar->setObjectName("btIniciar");
  btIniciar->setEnabled(false);
  (new QHBoxLayout(pnBtIniciar))->addWidget(btIniciar);
  btCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
  btCancelar->setObjectName("btCancelar");
  connect(btIniciar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancelar, &QPushButton::clicked, this, &TfrmInicio::CancelarClick);
  definirBotaoCancelar(btCancelar);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(pnBtIniciar);
  botoes->addWidget(btCancelar);
  coluna->addLayout(botoes);
  pnBtIniciar->setToolTip(
      QStringLiteral("Não é possível Iniciar! Verifique a comunicação com as Plataformas."));

  // Tara and IDC are loaded before the timer starts, so the parameters passed to CargaCorrigida on
  // the first tick already hold them.
  const ArquivoConfiguracao conf(monitor.arquivoConfiguracao());
  for (int n = 1; n <= 2; ++n) {
    ParametrosPlataforma& p = monitor.parametros().plataforma(n);
    p.Tara = conf.lerDecimal(ChavePlataforma("Tara", n));
    p.IDC = conf.lerDecimal(ChavePlataforma("IDC", n));
  }
  // Started last because every tick dereferences metade, which must already be filled.
  tmLeitura->start();
  principal.frmProgBar().setWindowTitle(QStringLiteral("Calibrando..."));
}

// Each platform falls into one of three cases: inactive (cleared, skipped), answering (green, load
// shown, Zerar on) or not identified (brown, cleared, Zerar off).
void TfrmInicio::tmLeituraTimer() {
  MonitorDePlataformas& monitor = monitor_;
  const TfrmImagens& imagens = principal_.imagens();
  monitor.AtualizarPortas();
  for (int n = 1; n <= 2; ++n) {
    MetadeInicio& m = *metade[n - 1];
    const ParametrosPlataforma& p = monitor.parametros().plataforma(n);
    // An inactive platform is never read; continue skips both the reading and the identification
    // check.
    if (!p.Ativa) {
      m.lbComunicacaoStatus->setText(QStringLiteral("Plataforma %1 inativa!").arg(n));
      PintarTexto(m.lbComunicacaoStatus, Qt::black);
      m.imSensor->setPixmap(QPixmap::fromImage(imagens.sensor(TfrmImagens::Sensor::Desativado)));
      m.cpCargaCorrigida->clear();
      m.btZerar->setEnabled(false);
      continue;
    }
    // The panel changes only when the reading carries a contagem; without one, it keeps what the
    // previous tick showed.
    const LeituraAoVivo leitura = LerPlataformaAoVivo(monitor, n);
    if (leitura.contagem) {
      m.lbComunicacaoStatus->setText(QStringLiteral("Plataforma %1 encontrada!").arg(n));
      PintarTexto(m.lbComunicacaoStatus, kCorVerde);
      m.imSensor->setPixmap(QPixmap::fromImage(imagens.sensor(TfrmImagens::Sensor::Ok)));
      m.btZerar->setEnabled(true);
      m.cpCargaCorrigida->setText(DecimalParaTexto(CargaCorrigida(*leitura.contagem, p)));
    }
    // This runs after the reading block, so a platform that is not identified ends the tick brown
    // and cleared even if a count arrived in the same tick.
    if (!monitor.identificada(n)) {
      m.btZerar->setEnabled(false);
      m.lbComunicacaoStatus->setText(
          QStringLiteral("Plataforma %1 não encontrada!\nVerifique a Comunicação.").arg(n));
      PintarTexto(m.lbComunicacaoStatus, kCorMarrom);
      m.cpCargaCorrigida->clear();
      m.imSensor->setPixmap(QPixmap::fromImage(imagens.sensor(TfrmImagens::Sensor::NaoEncontrado)));
    }
  }
  const auto pronta = [&](int n) {
    return monitor.parametros().plataforma(n).Ativa && monitor.identificada(n);
  };
  const bool ativa1 = monitor.parametros().plataforma(1).Ativa;
  const bool ativa2 = monitor.parametros().plataforma(2).Ativa;
  // With platform 1 active and identified and platform 2 inactive, the second term makes this
  // true. With both active and only platform 1 identified, every term is false. With both
  // inactive, pronta is false for both, so Iniciar stays disabled.
  const bool podeIniciar =
      (pronta(1) && pronta(2)) || (pronta(1) && !ativa2) || (pronta(2) && !ativa1);
  btIniciar->setEnabled(podeIniciar);
  // The hint explains a disabled "Iniciar" only.
  pnBtIniciar->setToolTip(
      podeIniciar
          ? QString()
          : QStringLiteral("Não é possível Iniciar! Verifique a comunicação com as Plataformas."));
}

// Answering No leaves the dialog open with the timer still running.
void TfrmInicio::CancelarClick() {
  if (Mensagem(this, QStringLiteral("Interromper Amostragem?"), QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atenção")) == QMessageBox::Yes)
    reject();
}

// The timer is stopped before the base done, whether the dialog was accepted or rejected.
void TfrmInicio::done(int resultado) {
  tmLeitura->stop();
  Dialogo::done(resultado);
}
