/*
 * Builds the export window: a banner titled for one or several trials, an icon list and the
 * Exportar and Cancelar buttons. In the list, row 0 is the blank workbook and the rows after it
 * are the templates found in the templates folder. Each change of selection updates modelo_ and
 * enables or disables Exportar to match. A press on empty list space clears the choice. Exportar
 * accepts only while a row is chosen; Cancelar rejects.
 */
#include "gui/reports/untExportarExcel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/reports/ExportacaoAmostragem.h"
#include "core/reports/ModelosPlanilha.h"
#include "core/settings/untTiposFuncoes.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/FaixaDeMoldura.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"

namespace {

constexpr int kLarguraDaFaixa = 440;
constexpr QSize kIcone(48, 48);
constexpr QSize kCelulaDoIcone(136, 96);

}  // namespace

TfrmExportarExcel::TfrmExportarExcel(OperacoesPrincipais& principal, const QString& pastaModelos,
                                     bool varias, QWidget* pai)
    : Dialogo(pai), modelos_(ListarModelos(pastaModelos)) {
  setObjectName("frmExportarExcel");
  setWindowTitle(varias ? QStringLiteral("Exportar Amostragens para o Microsoft Excel...")
                        : QStringLiteral("Exportar Amostragem para o Microsoft Excel..."));
  PintarJanela(this);

  const FaixaComTitulo titulo = NovaFaixaComTitulo(
      this, principal.imagens(), kLarguraDaFaixa,
      varias ? QStringLiteral("Exportar Amostragens") : QStringLiteral("Exportar Amostragem"), 10);
  QLabel* faixa = titulo.faixa;
  faixa->setObjectName("imFundo");
  faixa->setFixedWidth(kLarguraDaFaixa);
  lbExportar = titulo.titulo;
  lbExportar->setObjectName("lbExportar");
  QFont maior = lbExportar->font();
  maior.setPointSizeF(maior.pointSizeF() * 1.25);
  lbExportar->setFont(maior);

  auto* lbModelo = new QLabel(QStringLiteral("   Exportar com base no modelo:"), this);
  lbModelo->setObjectName("lbModelo");

  lvModelos = new QListWidget(this);
  lvModelos->setObjectName("lvModelos");
  lvModelos->setViewMode(QListView::IconMode);
  lvModelos->setMovement(QListView::Static);
  lvModelos->setResizeMode(QListView::Adjust);
  lvModelos->setWordWrap(true);
  lvModelos->setIconSize(kIcone);
  lvModelos->setGridSize(kCelulaDoIcone);
  lvModelos->setSelectionMode(QAbstractItemView::SingleSelection);
  // Leaves room for two full rows of icon cells, 2 × 96 + 8 = 200 pixels.
  lvModelos->setMinimumHeight(2 * kCelulaDoIcone.height() + 8);
  lbModelo->setBuddy(lvModelos);
  const QPixmap icone = principal.listas().ImgListIcon48x48.value(0);
  // The blank workbook takes row 0, so template k lands on row k, the same number modelo()
  // reports.
  lvModelos->addItem(new QListWidgetItem(icone, kPastaDeTrabalhoEmBranco));
  for (const QString& modelo : modelos_)
    lvModelos->addItem(new QListWidgetItem(icone, NomeSemExtensao(modelo)));

  btExportar = new QPushButton(QStringLiteral("&Exportar"), this);
  btExportar->setObjectName("btExportar");
  btCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
  btCancelar->setObjectName("btCancelar");
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btExportar);
  botoes->addWidget(btCancelar);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(faixa);
  coluna->addWidget(lbModelo);
  coluna->addWidget(lvModelos, 1);
  coluna->addLayout(botoes);
  resize(kLarguraDaFaixa + 20, 340);

  // Every selection change, including one cleared by the viewport filter, goes through
  // lvModelosClick.
  connect(lvModelos, &QListWidget::itemSelectionChanged, this, &TfrmExportarExcel::lvModelosClick);
  // A click beside every item leaves the list without a choice.
  lvModelos->viewport()->installEventFilter(this);
  connect(btExportar, &QPushButton::clicked, this, &TfrmExportarExcel::btExportarClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  definirBotaoCancelar(btCancelar);
}

bool TfrmExportarExcel::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lvModelos->viewport() && evento->type() == QEvent::MouseButtonPress) {
    const auto* clique = static_cast<QMouseEvent*>(evento);
    // Clearing the selection emits itemSelectionChanged, so lvModelosClick sets modelo_ to -1 and
    // disables Exportar.
    if (!lvModelos->itemAt(clique->position().toPoint())) lvModelos->clearSelection();
  }
  // The press is still passed on, so the list goes on handling clicks normally.
  return Dialogo::eventFilter(objeto, evento);
}

void TfrmExportarExcel::showEvent(QShowEvent* evento) {
  Dialogo::showEvent(evento);
  // Only the first showing resets the choice; when exec runs again, the user's last pick stays in
  // place.
  if (exibida_) return;
  exibida_ = true;
  // Starts on the blank workbook, with modelo_ set to 0 here as well.
  lvModelos->setCurrentRow(0);
  modelo_ = 0;
  lvModelos->setFocus(Qt::OtherFocusReason);
}

void TfrmExportarExcel::lvModelosClick() {
  const QList<QListWidgetItem*> escolhidos = lvModelos->selectedItems();
  // For example, selecting the third icon (row 2) gives modelo_ 2, which is template modelos()[1].
  modelo_ = escolhidos.isEmpty() ? -1 : lvModelos->row(escolhidos.first());
  // Exportar is enabled only while some row is selected.
  btExportar->setEnabled(modelo_ >= 0);
}

void TfrmExportarExcel::btExportarClick() {
  // Checks both the list and modelo_; when either says nothing is chosen, the button is disabled,
  // an error is shown and the window stays open.
  if (lvModelos->selectedItems().isEmpty() || modelo_ == -1) {
    btExportar->setEnabled(false);
    MensagemDeErro(this, QStringLiteral("Nenhum modelo selecionado!!"));
    return;
  }
  // Ends exec with Accepted, and the caller reads modelo().
  accept();
}
