/*
 * Shows the machine's serial ports and tests which port holds each device. On the first show it
 * lists the ports in sorted order, probes each one for availability, and enables the test button
 * only if a port exists. The test re-reads the list and runs TestarComunicacao for the platforms
 * marked active. It keeps the port returned for each device, reports how many devices answered,
 * and enables Confirmar when at least one did. Confirmar and Cancelar only accept or reject; the
 * found ports stay in the members behind the accessors.
 */
#include "gui/device/untConfCOM.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/device/MonitorDePlataformas.h"
#include "core/device/TesteComunicacao.h"
#include "core/device/untProtocolo.h"
#include "gui/app/CorDaJanela.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untImagens.h"

namespace {

// Shared by the constructor and btTesteClick, which restores this caption after showing
// "Testando... aguarde".
const QString kTextoTeste = QStringLiteral("&Teste de Comunicação");

// For example, (1, "COM3") gives "Dispositivo 1 conectado a porta: COM3.".
QString PortaDoDispositivo(int dispositivo, const QString& porta) {
  return QStringLiteral("Dispositivo %1 conectado a porta: %2.").arg(dispositivo).arg(porta);
}

}  // namespace

TfrmConfCOM::TfrmConfCOM(OperacoesPrincipais& principal, MonitorDePlataformas& monitor,
                         QWidget* pai)
    : Dialogo(pai), monitor_(monitor) {
  setObjectName("frmConfCOM");
  setWindowTitle(QStringLiteral("Comunicação"));
  PintarJanela(this);

  stLocalizando = new QLabel(QStringLiteral("Localizando portas... aguarde."), this);
  stLocalizando->setObjectName("stLocalizando");

  lbPortas = new QTreeWidget(this);
  lbPortas->setObjectName("lbPortas");
  lbPortas->setColumnCount(2);
  lbPortas->setHeaderLabels({QStringLiteral("Porta"), QStringLiteral("Disponibilidade")});
  lbPortas->setRootIsDecorated(false);
  lbPortas->setSelectionMode(QAbstractItemView::NoSelection);
  lbPortas->header()->setSectionResizeMode(QHeaderView::Stretch);
  lbPortas->setMinimumSize(320, 160);

  auto* instrucao = new QLabel(QStringLiteral("Clique no botão Teste de Comunicação para procurar "
                                              "por dispositvos conectados ao seu Computador."),
                               this);
  instrucao->setObjectName("lbInstrucao");
  instrucao->setWordWrap(true);

  btTeste = new QPushButton(kTextoTeste, this);
  btTeste->setObjectName("btTeste");
  // The test stays off until ListarPortas finds at least one port, and Confirmar stays off until a
  // test finds a device.
  btTeste->setEnabled(false);
  AplicarGlifo(btTeste, principal.listas().ImgListBtn32x64.at(
                            static_cast<int>(TfrmImagens::Botao32x64::TesteSerial)));
  btConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
  btConfirmar->setObjectName("btConfirmar");
  btConfirmar->setEnabled(false);
  btCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
  btCancelar->setObjectName("btCancelar");

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btConfirmar);
  botoes->addWidget(btCancelar);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(stLocalizando);
  coluna->addWidget(lbPortas);
  coluna->addWidget(instrucao);
  coluna->addWidget(btTeste);
  coluna->addLayout(botoes);

  connect(btTeste, &QPushButton::clicked, this, &TfrmConfCOM::btTesteClick);
  connect(btConfirmar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  definirBotaoCancelar(btCancelar);
}

void TfrmConfCOM::showEvent(QShowEvent* evento) {
  Dialogo::showEvent(evento);
  // listada_ limits the listing to the first show, so hiding and showing the window again does not
  // probe the ports again.
  if (listada_) return;
  listada_ = true;
  // After the window is on screen: each availability probe takes a third of a second.
  QTimer::singleShot(0, this, &TfrmConfCOM::ListarPortas);
}

void TfrmConfCOM::ListarPortas() {
  portas_ = PortasOrdenadas(ListarPortasSeriais());
  // The tree is cleared first, so a second listing would not duplicate rows.
  lbPortas->clear();
  for (const QString& porta : std::as_const(portas_)) {
    // Each port is probed in turn on the GUI thread, so the window stays unresponsive until the
    // whole loop ends.
    const QString disponibilidade =
        TestarPorta(porta) ? QStringLiteral("Disponível") : QStringLiteral("Não disponível");
    lbPortas->addTopLevelItem(new QTreeWidgetItem(QStringList{porta, disponibilidade}));
  }
  // With an empty port list the test cannot be started at all.
  btTeste->setEnabled(!portas_.isEmpty());
  stLocalizando->setText(QStringLiteral("Portas Seriais localizadas no sistema:"));
}

void TfrmConfCOM::btTesteClick() {
  btTeste->setText(QStringLiteral("Testando... aguarde"));
  // Forces the new caption to paint now, because the test below blocks the event loop until it
  // returns.
  btTeste->repaint();
  // The list is read again, so a port attached after the window opened is also tried.
  portas_ = PortasOrdenadas(ListarPortasSeriais());
  const ParametrosPlataformas& p = monitor_.parametros();
  const ResultadoTesteComunicacao r =
      TestarComunicacao(monitor_, p.plataforma(1).Ativa, p.plataforma(2).Ativa, portas_);
  portaDispositivo1_ = r.portaDispositivo1;
  portaDispositivo2_ = r.portaDispositivo2;
  InformarResultado(r.encontrados);
  // One or two devices enable Confirmar; zero also turns it off if an earlier test had enabled it.
  btConfirmar->setEnabled(r.encontrados > 0);
  btTeste->setText(kTextoTeste);
}

// Zero devices gives an error, two gives both ports, and any other count is treated as one device.
void TfrmConfCOM::InformarResultado(int encontrados) {
  if (encontrados == 0) {
    Mensagem(this, QStringLiteral("Impossível estabelecer Comunicação com os Dispositivos."),
             QMessageBox::Critical);
    return;
  }
  if (encontrados == 2) {
    Mensagem(this,
             QStringLiteral("Os dois Dispositivos foram encontrados corretamente.\n\n") +
                 PortaDoDispositivo(1, portaDispositivo1_) + '\n' +
                 PortaDoDispositivo(2, portaDispositivo2_),
             QMessageBox::Information);
    return;
  }
  // One device: the text names the device that answered (with one platform active the other
  // device may be the one found, and its port is what the user needs to read).
  const int dispositivo = portaDispositivo1_.isEmpty() ? 2 : 1;
  const QString encontrado =
      PortaDoDispositivo(dispositivo, dispositivo == 1 ? portaDispositivo1_ : portaDispositivo2_);
  const ParametrosPlataformas& p = monitor_.parametros();
  // With both platforms active, finding one device is a warning; with only one active, the same
  // result is reported as success.
  if (p.plataforma(1).Ativa && p.plataforma(2).Ativa)
    Mensagem(
        this,
        QStringLiteral("Apenas um dos Dispositivos foi encontrado.\n\n") + encontrado +
            QStringLiteral("\n\nVerifique se os dois Dispositivos estão ligados corretamente."),
        QMessageBox::Warning);
  else
    Mensagem(this, QStringLiteral("Dispositivo encontrado corretamente.\n\n") + encontrado,
             QMessageBox::Information);
}
