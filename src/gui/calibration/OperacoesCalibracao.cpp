/*
 * Carries out one platform's zeroing, calibration with a load, tare and hand-typed index for a
 * window, turning each into prompts, an averaged measurement and stored values. Each device
 * operation first stops the window's live-reading timer through a scoped guard, then has
 * PrepararOperacao put the platform in a mode, then measures through Medir while the shared
 * progress window follows each reading. Results go into the monitor's in-memory parameters and,
 * through Gravar, into the settings file under keys numbered with the platform. A refused prompt
 * or failed step returns false with a message before anything is assigned.
 */
#include "gui/calibration/OperacoesCalibracao.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include "core/calibration/MedicaoCalibracao.h"
#include "core/device/MonitorDePlataformas.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untProgBar.h"

namespace {

// Stops the live reading for the length of an operation.
class LeituraSuspensa {
 public:
  // The constructor stops the timer and the destructor starts it, so every return of an operation,
  // early or late, resumes the live reading. Copying is deleted so no second guard can start the
  // timer on its own.
  explicit LeituraSuspensa(QTimer* timer) : timer_(timer) { timer_->stop(); }
  ~LeituraSuspensa() { timer_->start(); }
  LeituraSuspensa(const LeituraSuspensa&) = delete;
  LeituraSuspensa& operator=(const LeituraSuspensa&) = delete;

 private:
  QTimer* timer_;
};

}  // namespace

OperacoesCalibracao::OperacoesCalibracao(QWidget* janela, OperacoesPrincipais& principal,
                                         MonitorDePlataformas& monitor, int plataforma,
                                         QTimer* tmLeitura)
    : janela_(janela),
      principal_(principal),
      monitor_(monitor),
      n_(plataforma),
      tmLeitura_(tmLeitura) {}

// For platform 2 and "Zerar" this gives "Plataforma 2 - Zerar", the caption of that operation's
// message boxes.
QString OperacoesCalibracao::Legenda(const QString& operacao) const {
  return QStringLiteral("Plataforma %1 - %2").arg(n_).arg(operacao);
}

// Settings keys carry the platform number through ChavePlataforma, so each platform keeps its own
// "SemPeso", "IDC" and the rest.
QString OperacoesCalibracao::Chave(const char* nome) const {
  return ChavePlataforma(QString::fromLatin1(nome), n_);
}

// Any answer other than OK counts as a refusal.
bool OperacoesCalibracao::Perguntar(const QString& texto, const QString& legenda) {
  return Mensagem(janela_, texto, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel,
                  legenda) == QMessageBox::Ok;
}

void OperacoesCalibracao::Informar(const QString& texto, const QString& legenda) {
  Mensagem(janela_, texto, QMessageBox::Information, QMessageBox::Ok, legenda);
}

// A failed write only shows a message: the values already set in memory stay, and the calling
// operation still returns true.
void OperacoesCalibracao::Gravar(const ArquivoConfiguracao::Valores& valores) {
  if (!ArquivoConfiguracao(monitor_.arquivoConfiguracao()).gravar(valores))
    Mensagem(janela_,
             QStringLiteral("Não foi possível gravar a calibração no arquivo de configuração."),
             QMessageBox::Critical);
}

// Identification and configuration failures get different texts, both with the platform number and
// the calibration caption.
bool OperacoesCalibracao::Preparar(std::uint8_t modo) {
  const FalhaPreparacao falha = PrepararOperacao(monitor_, n_, modo);
  if (falha == FalhaPreparacao::Nenhuma) return true;
  const QString texto =
      falha == FalhaPreparacao::Identificacao
          ? QStringLiteral("Falha ao Identificar a Plataforma %1, favor verificar a Comunicação.")
          : QStringLiteral("Falha ao Configurar a Plataforma %1, favor tentar novamente.");
  Mensagem(janela_, texto.arg(n_), QMessageBox::Critical, QMessageBox::Ok,
           Legenda(QStringLiteral("Calibração")));
  return false;
}

// A refusal shows the cancel text as a warning under the prompt's caption; a failed measurement
// uses legendaFalha, which lets Calibrar report its no-load step under the general calibration
// caption.
std::optional<double> OperacoesCalibracao::Medir(const QString& pergunta, const QString& legenda,
                                                 const QString& cancelado, const QString& falha,
                                                 const QString& legendaFalha) {
  if (!Perguntar(pergunta, legenda)) {
    Mensagem(janela_, cancelado, QMessageBox::Warning, QMessageBox::Ok, legenda);
    return std::nullopt;
  }
  TfrmProgBar* progresso = &principal_.frmProgBar();
  // The bar counts readings: its maximum is the number of readings per measurement and the
  // callback sets it to each reading's index as it arrives.
  progresso->pbProgresso->setMaximum(kLeiturasPorMedicao);
  progresso->pbProgresso->setValue(0);
  progresso->show();
  // Forces the window to be drawn before the measurement runs.
  progresso->repaint();
  const std::optional<double> media = MedirContagemMedia(
      monitor_.link(n_), [progresso](int leitura) { progresso->pbProgresso->setValue(leitura); });
  // Closed on success and on failure alike, before any failure message.
  progresso->close();
  if (!media) Mensagem(janela_, falha, QMessageBox::Critical, QMessageBox::Ok, legendaFalha);
  return media;
}

bool OperacoesCalibracao::Zerar() {
  // The guard comes before Preparar so the timer stays stopped while the device is being prepared
  // too.
  LeituraSuspensa suspensa(tmLeitura_);
  if (!Preparar(kModoZerar)) return false;
  const QString legenda = Legenda(QStringLiteral("Zerar"));
  const auto media = Medir(
      QStringLiteral("Deixe a Plataforma %1 sem peso e clique em OK para Zerar.").arg(n_), legenda,
      QStringLiteral("Zerar cancelado!"),
      QStringLiteral("Processo de Zerar não efetuado corretamente, tentar novamente."), legenda);
  if (!media) return false;
  monitor_.parametros().plataforma(n_).SemPeso = *media;
  Informar(QStringLiteral("Zerar realizado com sucesso!"), legenda);
  Gravar({{Chave("SemPeso"), DecimalParaTexto(*media)}});
  return true;
}

bool OperacoesCalibracao::Calibrar(const QString& textoCarga) {
  LeituraSuspensa suspensa(tmLeitura_);
  const QString legendaCalibracao = Legenda(QStringLiteral("Calibração"));
  double carga = 0;
  // Unreadable text falls back to 0, so "abc" and "0" are both refused below, while "50,00" gives
  // 50.
  if (!TextoParaDecimal(textoCarga, &carga)) carga = 0;
  // A load of 0 would make the index a division by zero: refused as a missing load.
  if (textoCarga.trimmed().isEmpty() || carga == 0) {
    Informar(QStringLiteral("O valor da Carga deve ser informado."), legendaCalibracao);
    return false;
  }
  // The load is checked before the device is prepared, so a missing load never touches the
  // platform.
  if (!Preparar(kModoCalibrar)) return false;

  const QString cancelado = QStringLiteral("Calibração cancelada!");
  const QString falha =
      QStringLiteral("Processo de Calibração não foi efetuado corretamente, tentar novamente.");
  const QString legendaSemPeso = Legenda(QStringLiteral("Calibração sem Peso"));
  const auto semPeso = Medir(
      QStringLiteral("Deixe a Plataforma %1 sem peso e clique em OK para efetuar a Calibração.")
          .arg(n_),
      legendaSemPeso, cancelado, falha, legendaCalibracao);
  // A failed no-load step ends here with nothing stored.
  if (!semPeso) return false;
  Informar(QStringLiteral("Calibração sem Peso realizada com sucesso!"), legendaSemPeso);

  const QString legendaComPeso = Legenda(QStringLiteral("Calibração com Peso"));
  const auto comPeso = Medir(QStringLiteral("Coloque a Carga de %1 (kg) e clique em OK para "
                                            "efetuar a Calibração.")
                                 .arg(textoCarga),
                             legendaComPeso, cancelado, falha, legendaComPeso);
  // If the loaded step fails, the no-load count just measured is dropped too: nothing is assigned
  // until both counts exist.
  if (!comPeso) return false;
  Informar(QStringLiteral("Calibração com Peso realizada com sucesso!"), legendaComPeso);

  ParametrosPlataforma& p = monitor_.parametros().plataforma(n_);
  p.SemPeso = *semPeso;
  p.ComPeso = *comPeso;
  // The index comes from both counts and the load, which is why a load of 0 was refused above.
  p.IDC = IndiceDeCalibracao(*semPeso, *comPeso, carga);
  Gravar({{Chave("Carga"), DecimalParaTexto(carga)},
          {Chave("SemPeso"), DecimalParaTexto(p.SemPeso)},
          {Chave("ComPeso"), DecimalParaTexto(p.ComPeso)},
          {Chave("IDC"), DecimalParaTexto(p.IDC)}});
  return true;
}

bool OperacoesCalibracao::Tara() {
  LeituraSuspensa suspensa(tmLeitura_);
  // Tara prepares the platform in the calibration mode, with the weight left on it.
  if (!Preparar(kModoCalibrar)) return false;
  const QString legenda = Legenda(QStringLiteral("Tara"));
  const auto media = Medir(QStringLiteral("Deixe o peso sobre a Plataforma %1 e clique em OK para "
                                          "efetuar o Cálculo da Tara.")
                               .arg(n_),
                           legenda, QStringLiteral("Cálculo da Tara cancelado!"),
                           QStringLiteral("Cálculo da Tara não efetuado corretamente, tentar "
                                          "novamente."),
                           legenda);
  if (!media) return false;
  ParametrosPlataforma& p = monitor_.parametros().plataforma(n_);
  // The tare is derived from the averaged count and the platform's current calibration parameters.
  p.Tara = TaraMedida(*media, p);
  Informar(QStringLiteral("Cálculo da Tara realizado com sucesso!"), legenda);
  // The button caption is stored under "btTara" so the window, on reopening, shows "Remover Tara"
  // while a tare is in place.
  Gravar({{Chave("btTara"), QStringLiteral("Remover Tara")},
          {Chave("Tara"), DecimalParaTexto(p.Tara)}});
  return true;
}

// No device work here, so no guard and no preparation: the tare goes to 0 in memory and in the
// file.
void OperacoesCalibracao::RemoverTara() {
  monitor_.parametros().plataforma(n_).Tara = 0;
  Gravar({{Chave("btTara"), QStringLiteral("Tara")}, {Chave("Tara"), DecimalParaTexto(0)}});
}

bool OperacoesCalibracao::Editar() {
  LeituraSuspensa suspensa(tmLeitura_);
  if (!Preparar(kModoZerar)) return false;
  const QString legenda = Legenda(QStringLiteral("Editar"));
  const auto media = Medir(QStringLiteral("Deixe a Plataforma %1 sem peso e clique em OK para "
                                          "efetuar a Calibração sem Peso.")
                               .arg(n_),
                           legenda, QStringLiteral("Calibração cancelada!"),
                           QStringLiteral("Processo de Calibração sem Peso não efetuado "
                                          "corretamente, tentar novamente."),
                           legenda);
  if (!media) return false;
  ParametrosPlataforma& p = monitor_.parametros().plataforma(n_);
  p.SemPeso = *media;
  Informar(QStringLiteral("Calibração sem Peso realizada com sucesso!"), legenda);
  // The no-load count is written before the index prompt, so cancelling the box below still keeps
  // the new count.
  Gravar({{Chave("SemPeso"), DecimalParaTexto(p.SemPeso)}});

  // Cancelling the input box keeps the index as shown, that is rounded to three decimals.
  const QString atual = DecimalParaTexto(p.IDC);
  const QString digitado =
      Dialogos()
          .entrada(janela_, legenda, QStringLiteral("Informe o Índice de Correção:"), atual)
          .value_or(atual);
  // IndiceDigitado turns the text into the index; it is stored and written even when unchanged.
  p.IDC = IndiceDigitado(digitado);
  Gravar({{Chave("IDC"), DecimalParaTexto(p.IDC)}});
  return true;
}
