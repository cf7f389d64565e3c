/*
 * Builds the calibration window from two identical halves, one per platform, and hands each half's
 * buttons to its own OperacoesCalibracao, which does the device work. On opening, activation,
 * remembered sides, load, tare, index and the tare button's caption are read from the settings
 * file, then a 500 ms timer starts reading the active platforms live until done stops it.
 * Activation and sides live only in the window until Confirmar writes them, whereas calibration
 * values are written by each operation as it succeeds. The two side lists are kept consistent: two
 * active platforms get opposite sides, a single active one gets "Única".
 */
#include "gui/calibration/untCalibracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/calibration/MedicaoCalibracao.h"
#include "core/device/MonitorDePlataformas.h"
#include "gui/app/FiltroNumerico.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untProgBar.h"
#include "gui/calibration/CoresCalibracao.h"

namespace {

// Every field starts cream with black text; mostrarPerdida and mostrarLeitura later repaint the
// reading field.
QLineEdit* Campo(QWidget* pai, const QString& nome, bool somenteLeitura) {
  auto* campo = new QLineEdit(pai);
  campo->setObjectName(nome);
  campo->setReadOnly(somenteLeitura);
  PintarCampo(campo, kCorCreme, Qt::black);
  return campo;
}

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
  auto* botao = new QPushButton(texto, pai);
  botao->setObjectName(nome);
  return botao;
}

// Clearing first lets AtivaClick refill a list any number of times without piling up items.
void Preencher(QComboBox* lista, const QStringList& itens, const QString& selecionado) {
  lista->clear();
  lista->addItems(itens);
  lista->setCurrentText(selecionado);
}

}  // namespace

MetadeCalibracao::MetadeCalibracao(int n, QWidget* pai)
    : QGroupBox(QStringLiteral("Plataforma %1").arg(n), pai), numero(n) {
  // Object names end in "P" and the number, e.g. "cpLeituraP2".
  const QString p = 'P' + QString::number(n);
  setObjectName("gbPlataforma" + QString::number(n));
  cbAtiva = new QCheckBox(QStringLiteral("Ativa"), this);
  cbAtiva->setObjectName("cbAtiva" + p);
  cpLateral = new QComboBox(this);
  cpLateral->setObjectName("cpLateral" + p);
  lbComunicacaoStatus = new QLabel(this);
  lbComunicacaoStatus->setObjectName("lbComunicacao" + p + "Status");
  PintarTexto(lbComunicacaoStatus, Qt::black);
  cpLeitura = Campo(this, "cpLeitura" + p, true);
  cpCarga = Campo(this, "cpCarga" + p, false);
  AceitarSoNumeros(cpCarga);
  cpTara = Campo(this, "cpTara" + p, false);
  cpCargaCorrigida = Campo(this, "cpCargaCorrigida" + p, true);
  cpIC = Campo(this, "cpIC" + p, false);
  btCalibrar = Botao(this, "btCalibrar" + p, QStringLiteral("Calibrar"));
  btTara = Botao(this, "btTara" + p, QStringLiteral("Tara"));
  btZerar = Botao(this, "btZerar" + p, QStringLiteral("Zerar"));
  btEditar = Botao(this, "btEditar" + p, QStringLiteral("Editar"));

  auto* formulario = new QFormLayout;
  formulario->addRow(cbAtiva);
  formulario->addRow(QStringLiteral("Lateral"), cpLateral);
  formulario->addRow(QStringLiteral("Comunicação:"), lbComunicacaoStatus);
  formulario->addRow(QStringLiteral("Leitura"), cpLeitura);
  formulario->addRow(QStringLiteral("Carga"), cpCarga);
  formulario->addRow(QStringLiteral("Valor de Tara"), cpTara);
  formulario->addRow(QStringLiteral("Carga Corrigida"), cpCargaCorrigida);
  formulario->addRow(QStringLiteral("Índice de Correção"), cpIC);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {btCalibrar, btTara, btZerar, btEditar}) botoes->addWidget(b);
  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(formulario);
  coluna->addLayout(botoes);
}

// The activation box is left out so an inactive platform can still be turned back on.
void MetadeCalibracao::habilitarControles(bool habilitar) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{cpLateral, cpLeitura, cpCarga, cpTara, cpCargaCorrigida,
                                       cpIC, btCalibrar, btTara, btZerar, btEditar})
    w->setEnabled(habilitar);
}

// A lost platform has its controls disabled and its reading field and status in maroon, with the
// port named in the text.
void MetadeCalibracao::mostrarPerdida(const QString& porta) {
  habilitarControles(false);
  PintarCampo(cpLeitura, kCorMarrom, Qt::white);
  lbComunicacaoStatus->setText(QStringLiteral("Porta %1 - Falha na Comunicação.").arg(porta));
  PintarTexto(lbComunicacaoStatus, kCorMarrom);
}

// Restores colours, enables controls and shows the count, tare, index and the load corrected from
// the count by CargaCorrigida.
void MetadeCalibracao::mostrarLeitura(const QString& porta, std::uint32_t contagem,
                                      const ParametrosPlataforma& p) {
  PintarCampo(cpLeitura, kCorCreme, Qt::black);
  lbComunicacaoStatus->setText(QStringLiteral("Porta %1 - OK.").arg(porta));
  PintarTexto(lbComunicacaoStatus, kCorVerde);
  habilitarControles(true);
  cpLeitura->setText(DecimalParaTexto(contagem));
  cpTara->setText(DecimalParaTexto(p.Tara));
  cpIC->setText(DecimalParaTexto(p.IDC));
  cpCargaCorrigida->setText(DecimalParaTexto(CargaCorrigida(contagem, p)));
}

TfrmCalibracao::TfrmCalibracao(OperacoesPrincipais& principal, MonitorDePlataformas& monitor,
                               QWidget* pai)
    : Dialogo(pai), monitor_(monitor) {
  setObjectName("frmCalibracao");
  setWindowTitle(QStringLiteral("Calibração"));
  PintarJanela(this);

  tmLeitura = new QTimer(this);
  tmLeitura->setObjectName("tmLeitura");
  // 500 ms gives the live reading twice a second.
  tmLeitura->setInterval(500);
  connect(tmLeitura, &QTimer::timeout, this, &TfrmCalibracao::tmLeituraTimer);

  auto* metades = new QHBoxLayout;
  // Lambdas capture n by value, so each half's signals reach its own platform, stored at index n -
  // 1.
  for (int n = 1; n <= 2; ++n) {
    auto* m = new MetadeCalibracao(n, this);
    metade[n - 1] = m;
    metades->addWidget(m);
    operacoes_[n - 1] =
        std::make_unique<OperacoesCalibracao>(this, principal, monitor, n, tmLeitura);
    connect(m->cbAtiva, &QCheckBox::clicked, this, [this, n] { AtivaClick(n); });
    connect(m->cpLateral, &QComboBox::activated, this, [this, n] { LateralEscolhida(n); });
    connect(m->cpCarga, &QLineEdit::editingFinished, this, [this, n] { CargaEditada(n); });
    // A refused or failed calibration, including a missing load, puts the cursor back in the load
    // field.
    connect(m->btCalibrar, &QPushButton::clicked, this, [this, n] {
      if (!operacoes_[n - 1]->Calibrar(metade[n - 1]->cpCarga->text()))
        metade[n - 1]->cpCarga->setFocus();
    });
    connect(m->btTara, &QPushButton::clicked, this, [this, n] { TaraClick(n); });
    connect(m->btZerar, &QPushButton::clicked, this, [this, n] { operacoes_[n - 1]->Zerar(); });
    connect(m->btEditar, &QPushButton::clicked, this, [this, n] {
      // Only a successful edit refreshes the index field; zeroing changes no shown field.
      if (operacoes_[n - 1]->Editar())
        metade[n - 1]->cpIC->setText(DecimalParaTexto(monitor_.parametros().plataforma(n).IDC));
    });
  }
  btConfirmar = Botao(this, "btConfirmar", QStringLiteral("Confirmar"));
  btCancelar = Botao(this, "btCancelar", QStringLiteral("Cancelar"));
  connect(btConfirmar, &QPushButton::clicked, this, &TfrmCalibracao::ConfirmarClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  definirBotaoCancelar(btCancelar);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btConfirmar);
  botoes->addWidget(btCancelar);
  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(metades);
  coluna->addLayout(botoes);

  const ArquivoConfiguracao conf(monitor.arquivoConfiguracao());
  // The remembered sides are read before the activation pass because AtivaClick picks sides from
  // them.
  for (int n = 1; n <= 2; ++n)
    ultimaLateral_[n - 1] = conf.lerTexto(ChavePlataforma("UltimaLateral", n));
  // On the first pass platform 2's box is still unchecked, so platform 1 gets "Única"; the second
  // pass then sees both active and fills both lists with sides.
  for (int n = 1; n <= 2; ++n) {
    metade[n - 1]->cbAtiva->setChecked(conf.lerBooleano(ChavePlataforma("Ativa", n)));
    AtivaClick(n);
  }
  for (int n = 1; n <= 2; ++n) {
    MetadeCalibracao& m = *metade[n - 1];
    ParametrosPlataforma& p = monitor.parametros().plataforma(n);
    m.cpCarga->setText(conf.lerTexto(ChavePlataforma("Carga", n)));
    // Tara and IDC go into the monitor's parameters as well as the fields, so live readings use
    // them at once.
    p.Tara = conf.lerDecimal(ChavePlataforma("Tara", n));
    m.cpTara->setText(DecimalParaTexto(p.Tara));
    p.IDC = conf.lerDecimal(ChavePlataforma("IDC", n));
    m.cpIC->setText(DecimalParaTexto(p.IDC));
    // Any saved text other than exactly "Tara" shows "Remover Tara".
    m.btTara->setText(conf.lerTexto(ChavePlataforma("btTara", n)) == QLatin1String("Tara")
                          ? QStringLiteral("Tara")
                          : QStringLiteral("Remover Tara"));
  }
  tmLeitura->start();
  // The progress window is shared, so its title is set here for the measurements this window
  // starts.
  principal.frmProgBar().setWindowTitle(QStringLiteral("Calibrando..."));
}

void TfrmCalibracao::AtivaClick(int n) {
  MetadeCalibracao& esta = *metade[n - 1];
  MetadeCalibracao& aquela = outra(n);
  const bool ativa = esta.cbAtiva->isChecked();
  esta.cbAtiva->setText(ativa ? QStringLiteral("Ativa") : QStringLiteral("Inativa"));
  // With both active, each list takes its remembered side when it is "Direita" or "Esquerda",
  // otherwise its default: platform 1 "Direita", platform 2 "Esquerda".
  if (ativa && aquela.cbAtiva->isChecked()) {
    const QStringList lados = {QStringLiteral("Direita"), QStringLiteral("Esquerda")};
    for (int k = 1; k <= 2; ++k) {
      const QString& ultima = ultimaLateral_[k - 1];
      Preencher(metade[k - 1]->cpLateral, lados, lados.contains(ultima) ? ultima : lados[k - 1]);
    }
  } else if (ativa) {
    Preencher(esta.cpLateral, {QStringLiteral("Única")}, QStringLiteral("Única"));
  } else {
    Preencher(esta.cpLateral, {QStringLiteral("Inativa")}, QStringLiteral("Inativa"));
    // Turning one platform off leaves the other, if active, as the single "Única" platform.
    if (aquela.cbAtiva->isChecked())
      Preencher(aquela.cpLateral, {QStringLiteral("Única")}, QStringLiteral("Única"));
  }
  esta.habilitarControles(ativa);
}

void TfrmCalibracao::LateralEscolhida(int n) {
  MetadeCalibracao& esta = *metade[n - 1];
  const QString lado = esta.cpLateral->currentText();
  // Choosing a side gives the other platform the opposite one.
  if (lado == QLatin1String("Direita")) outra(n).cpLateral->setCurrentText("Esquerda");
  if (lado == QLatin1String("Esquerda")) outra(n).cpLateral->setCurrentText("Direita");
  // "Única" and "Inativa" are not remembered, so reactivating both platforms brings back their
  // last real sides.
  if (lado == QLatin1String("Única") || lado == QLatin1String("Inativa")) return;
  for (int k = 1; k <= 2; ++k) ultimaLateral_[k - 1] = metade[k - 1]->cpLateral->currentText();
}

void TfrmCalibracao::CargaEditada(int n) {
  QLineEdit* campo = metade[n - 1]->cpCarga;
  double carga = 0;
  if (!TextoParaDecimal(campo->text(), &carga)) carga = 0;
  // Rewrites the load with two decimals; unreadable text becomes 0.
  campo->setText(DecimalParaTexto(carga, 2));
}

// The button caption serves as the tare state: "Tara" measures a tare, anything else removes it.
void TfrmCalibracao::TaraClick(int n) {
  MetadeCalibracao& m = *metade[n - 1];
  const ParametrosPlataforma& p = monitor_.parametros().plataforma(n);
  if (m.btTara->text() == QLatin1String("Tara")) {
    if (!operacoes_[n - 1]->Tara()) return;
    m.btTara->setText(QStringLiteral("Remover Tara"));
  } else {
    operacoes_[n - 1]->RemoverTara();
    m.btTara->setText(QStringLiteral("Tara"));
  }
  // p is read after the operation, so the field shows the new tare; a failed tare returned above
  // with the field unchanged.
  m.cpTara->setText(DecimalParaTexto(p.Tara));
}

void TfrmCalibracao::ConfirmarClick() {
  // Saving with both platforms off is refused and the window stays open.
  if (!metade[0]->cbAtiva->isChecked() && !metade[1]->cbAtiva->isChecked()) {
    Mensagem(this, QStringLiteral("Pelo menos uma das Plataformas deve ser selecionada."),
             QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Calibração"));
    return;
  }
  ArquivoConfiguracao::Valores valores;
  for (int n = 1; n <= 2; ++n) {
    // Only activation and sides are written here; Cancel discards these, while calibration values
    // already written by the operations stay.
    valores +=
        {{ChavePlataforma("Ativa", n), BooleanoParaTexto(metade[n - 1]->cbAtiva->isChecked())},
         {ChavePlataforma("UltimaLateral", n), ultimaLateral_[n - 1]},
         {ChavePlataforma("Lateral", n), metade[n - 1]->cpLateral->currentText()}};
  }
  // A failed write keeps the window open so the user can retry.
  if (!ArquivoConfiguracao(monitor_.arquivoConfiguracao()).gravar(valores)) {
    Mensagem(this,
             QStringLiteral("Não foi possível gravar a calibração no arquivo de configuração."),
             QMessageBox::Critical);
    return;
  }
  accept();
}

void TfrmCalibracao::tmLeituraTimer() {
  MonitorDePlataformas& monitor = monitor_;
  // Ports are refreshed once per tick, before either platform is read.
  monitor.AtualizarPortas();
  for (int n = 1; n <= 2; ++n) {
    MetadeCalibracao& m = *metade[n - 1];
    if (!m.cbAtiva->isChecked()) continue;
    const LeituraAoVivo leitura = LerPlataformaAoVivo(monitor, n);
    const ParametrosPlataforma& p = monitor.parametros().plataforma(n);
    // Order matters: a reconnection enables the controls, a count shows the reading in green, and
    // a platform still unidentified afterwards is shown lost, overriding both.
    if (leitura.reconectada) m.habilitarControles(true);
    if (leitura.contagem) m.mostrarLeitura(p.HardCOM, *leitura.contagem, p);
    if (!monitor.identificada(n)) m.mostrarPerdida(p.HardCOM);
  }
}

void TfrmCalibracao::done(int resultado) {
  // Stopping first means no tick reads the device after the window has closed.
  tmLeitura->stop();
  Dialogo::done(resultado);
}
