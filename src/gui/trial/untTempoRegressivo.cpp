/*
 * Builds and runs the countdown window. The constructor lays out a frame strip, a title, a large
 * time label and two stacked buttons, then starts a one-second timer. Each tick lowers the
 * remaining seconds and redraws the label. At zero the timer stops and clicks the hidden OK
 * button, so the dialog ends through accept. Cancel pauses the timer while a confirmation question
 * is open and rejects only on Yes. segundos_ is shared by the tick handler, the display and the
 * public getter, so after a reject it holds the seconds still left.
 */
#include "gui/trial/untTempoRegressivo.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/settings/untTiposFuncoes.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/trial/Sons.h"

// Integer division and remainder split the total, so 125 seconds gives "02:05".
QString TextoDoTempo(int segundos) {
  return NumeroComZeros(segundos / 60, 2, 0) + ':' + NumeroComZeros(segundos % 60, 2, 0);
}

TfrmTempoRegressivo::TfrmTempoRegressivo(OperacoesPrincipais& principal, int segundos,
                                         bool sinalSonoro, Sons& sons, QWidget* pai)
    : Dialogo(pai), segundos_(segundos), sinalSonoro_(sinalSonoro), sons_(sons) {
  setObjectName("frmTempoRegressivo");
  setWindowTitle(QStringLiteral("Tempo Regressivo"));
  PintarJanela(this);

  auto* moldura = new QLabel(this);
  moldura->setObjectName("imMoldura");
  moldura->setPixmap(FaixaDeMoldura(principal.imagens(), 240));
  auto* titulo = new QLabel(QStringLiteral("Tempo Restante"), this);
  titulo->setObjectName("lbTitulo");
  titulo->setAlignment(Qt::AlignCenter);
  QFont fonte = titulo->font();
  fonte.setBold(true);
  fonte.setPixelSize(16);
  titulo->setFont(fonte);
  lbTempo = new QLabel(this);
  lbTempo->setObjectName("lbTempo");
  lbTempo->setAlignment(Qt::AlignCenter);
  fonte.setPixelSize(64);
  lbTempo->setFont(fonte);

  // The OK button the timer presses sits behind "Cancelar".
  auto* botoes = new QWidget(this);
  auto* pilha = new QStackedLayout(botoes);
  // With StackAll both buttons stay in the layout at once, with the current one on top, so OK
  // still exists for the timer to click while Cancelar is the one the user sees.
  pilha->setStackingMode(QStackedLayout::StackAll);
  btOK = new QPushButton(QStringLiteral("OK"), botoes);
  btOK->setObjectName("btOK");
  btCancelar = new QPushButton(QStringLiteral("C&ancelar"), botoes);
  btCancelar->setObjectName("btCancelar");
  pilha->addWidget(btOK);
  pilha->addWidget(btCancelar);
  pilha->setCurrentWidget(btCancelar);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancelar, &QPushButton::clicked, this, &TfrmTempoRegressivo::btCancelarClick);
  definirBotaoCancelar(btCancelar);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(moldura, 0, Qt::AlignHCenter);
  coluna->addWidget(titulo);
  coluna->addWidget(lbTempo);
  coluna->addWidget(botoes, 0, Qt::AlignHCenter);

  tmTempo = new QTimer(this);
  tmTempo->setObjectName("tmTempo");
  tmTempo->setInterval(1000);
  connect(tmTempo, &QTimer::timeout, this, &TfrmTempoRegressivo::tmTempoTimer);
  // The label shows the starting value at once, because the first tick only comes a full second
  // after start.
  Mostrar();
  tmTempo->start();
}

void TfrmTempoRegressivo::Mostrar() {
  lbTempo->setText(TextoDoTempo(segundos_));
}

void TfrmTempoRegressivo::tmTempoTimer() {
  // The value is lowered before the test, so a start of 3 shows 3, 2 and 1, and the third tick
  // closes the window without ever showing 00:00. A start of 0 or less ends at the first tick.
  --segundos_;
  if (segundos_ <= 0) {
    if (sinalSonoro_) sons_.tocar(Sons::Som::BipLongo);
    tmTempo->stop();
    // The timer is stopped before the click so that no further tick can arrive after the dialog
    // has accepted.
    btOK->click();
    return;
  }
  Mostrar();
  // This runs after the label update, so the short beep sounds as 5, 4, 3, 2 and 1 appear.
  if (segundos_ < 6 && sinalSonoro_) sons_.tocar(Sons::Som::BipCurto);
}

void TfrmTempoRegressivo::btCancelarClick() {
  // The count waits while the question is open, and goes on from where it was on No.
  tmTempo->stop();
  // The modal question blocks here; since the timer was stopped, no ticks queue up meanwhile.
  if (Mensagem(this, QStringLiteral("Interromper Amostragem?"), QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
    reject();
    return;
  }
  tmTempo->start();
}
