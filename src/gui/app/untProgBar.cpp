#include "gui/app/untProgBar.h"

#include <QLabel>
#include <QProgressBar>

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
