/*
 * Small top-most tool window showing a background picture with a progress bar drawn over it; the
 * centring callback places it each time it is shown. Callers set pbProgresso's range and value
 * themselves. mostrarAgora gets the window on screen before blocking work starts, and
 * repintarSeAvancou repaints only when the whole percent differs from percentualPintado_, which
 * both methods update.
 */
#include "gui/app/untProgBar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

#include "gui/app/CorDaJanela.h"
#include "gui/app/untImagens.h"

TfrmProgBar::TfrmProgBar(const TfrmImagens& imagens, std::function<void(QWidget*)> centralizar,
                         QWidget* pai)
    : QWidget(pai,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      centralizar_(std::move(centralizar)) {
  setObjectName("frmProgBar");
  setWindowTitle(QStringLiteral("Gerando gráfico..."));
  QPalette cores = palette();
  cores.setColor(QPalette::Window, kCorJanela);
  setPalette(cores);
  setAutoFillBackground(true);

  auto* fundo = new QLabel(this);
  fundo->setObjectName("imFundo");
  fundo->setPixmap(QPixmap::fromImage(imagens.fundoProgresso()));
  fundo->setGeometry(QRect(QPoint(0, 0), imagens.fundoProgresso().size()));

  pbProgresso = new QProgressBar(this);
  pbProgresso->setObjectName("pbProgresso");
  pbProgresso->setGeometry(15, 23, 180, 24);
  pbProgresso->setTextVisible(false);

  setFixedSize(fundo->size());
}

void TfrmProgBar::showEvent(QShowEvent* evento) {
  if (centralizar_) centralizar_(this);
  QWidget::showEvent(evento);
}

void TfrmProgBar::mostrarAgora() {
  show();
  // Input stays queued: the work that follows is not to be interrupted by the user.
  const QDeadlineTimer prazo(500);
  // Waits at most 500 ms, handling non-input events in 10 ms slices until the window is exposed.
  while (!(windowHandle() && windowHandle()->isExposed()) && !prazo.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  percentualPintado_ = percentual();
  repaint();
}

void TfrmProgBar::repintarSeAvancou() {
  if (percentual() == percentualPintado_) return;
  percentualPintado_ = percentual();
  repaint();
}

int TfrmProgBar::percentual() const {
  const qint64 faixa = qint64(pbProgresso->maximum()) - pbProgresso->minimum();
  if (faixa <= 0) return 0;
  // qint64 keeps 100 × value from overflowing int. For example, a range of 0–200 at value 50 gives
  // 25, and an empty or inverted range gives 0.
  return static_cast<int>(100 * (qint64(pbProgresso->value()) - pbProgresso->minimum()) / faixa);
}
