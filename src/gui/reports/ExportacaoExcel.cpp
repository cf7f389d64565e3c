#include "gui/reports/ExportacaoExcel.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

#include <optional>
#include <vector>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/reports/AmostragemArmazenada.h"
#include "core/reports/ExportacaoAmostragem.h"
#include "core/reports/ModelosPlanilha.h"
#include "core/reports/MotorPlanilhas.h"
#include "core/settings/Pastas.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/ServicoDialogos.h"
#include "gui/app/untProgBar.h"
#include "gui/records/untConsulta.h"
#include "gui/reports/ExportacaoMotor.h"
#include "gui/reports/untExportarExcel.h"

namespace {

const QString kSemEntradaDeDados = QStringLiteral(
    "Não foi possível encontrar a planilha Entrada de dados no Modelo selecionado! A exportação "
    "será cancelada.");
const QString kExibirUma = QStringLiteral("Deseja exibir a Planilha exportada?");
const QString kExibirVarias = QStringLiteral("Deseja exibir as Planilhas exportadas?");

const QString kAvaliacao = QStringLiteral("Avaliacao");
const QString kTituloSalvar = QStringLiteral("Salvar como");
const QString kFiltro = QStringLiteral("Pasta de Trabalho do Excel (*.xlsx)");
const QString kExtensao = QStringLiteral(".xlsx");
const QString kTituloPasta = QStringLiteral("Exportar Amostragens...");
const QString kTextoPasta = QStringLiteral(
    "Mais de uma Amostragem foi selecionada para exportação.\r\nOs arquivos serão nomeados "
    "automaticamente...\r\n\r\nSelecione a pasta onde deseja salvá-los:");
// The sheet's fixed steps around the samples: the bar's maximum is the samples plus these.
constexpr int kPassosFixos = 25;

// The template with its data-entry sheet, or nothing (the user told, the engine closed) when
// the template has none.
std::optional<ModeloDaExportacao> PrepararModelo(MotorPlanilhas& motor, const QString& caminho,
                                                 QWidget* pai) {
  if (caminho.isEmpty()) return ModeloDaExportacao{};
  const EntradaDeDados entrada = LocalizarEntradaDeDados(motor, caminho);
  if (entrada.encontrada) return ModeloDaExportacao{caminho, entrada.indice};
  motor.sair();
  if (entrada.erro.isEmpty())
    Mensagem(pai, kSemEntradaDeDados, QMessageBox::Critical);
  else
    MensagemDeErro(pai, entrada.erro);
  return std::nullopt;
}

// The progress window as an export starts it: bar from 0, shown and painted before the work.
TfrmProgBar& MostrarProgresso(OperacoesPrincipais& principal, const QString& titulo) {
  TfrmProgBar& progresso = principal.frmProgBar();
  progresso.setWindowTitle(titulo);
  progresso.pbProgresso->setMinimum(0);
  progresso.mostrarAgora();
  return progresso;
}

// The trials dataset's current trial, read and written as workbook k of the engine.
Resultado ExportarAtual(const AmbienteExportacao& a, MotorPlanilhas& motor,
                        const ModeloDaExportacao& modelo, int k, const QString& arquivo) {
  QProgressBar& barra = *a.principal.frmProgBar().pbProgresso;
  barra.setValue(0);
  barra.setMaximum(0);
  const CabecalhoAmostragem cabecalho = CabecalhoDaAvaliacaoAtual(a.dm.qAvaliacoes());
  std::vector<RegistroAmostra> amostras;
  if (Resultado r = LerAmostrasDaAvaliacao(a.dm.qAvaliacoesDados(), cabecalho.avaliacao, amostras);
      !r)
    return r;
  barra.setMaximum(static_cast<int>(amostras.size()) + kPassosFixos);
  TfrmProgBar& janela = a.principal.frmProgBar();
  return ExportarAmostragem(motor, modelo, k, cabecalho, amostras, arquivo, [&](int posicao) {
    barra.setValue(posicao);
    janela.repintarSeAvancou();
  });
}

// The question that ends a successful export: Yes hands the workbooks to the user.
void Concluir(MotorPlanilhas& motor, const QString& pergunta, QWidget* pai) {
  if (Mensagem(pai, pergunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
      QMessageBox::Yes) {
    if (const Resultado r = motor.exibir(); !r) MensagemDeErro(pai, r.erro);
  }
  // The files were written whole by their saves; nothing is left to save on closing.
  motor.sair();
}

// The browser's sample grid hears nothing of the samples dataset while trials are loaded into it
// and is told once, at the end, whatever way the export ends.
class GradeDeAmostrasDesligada {
 public:
  explicit GradeDeAmostrasDesligada(Conjunto& amostras) : amostras_(amostras) {
    amostras_.disableControls();
  }
  ~GradeDeAmostrasDesligada() { amostras_.enableControls(); }
  GradeDeAmostrasDesligada(const GradeDeAmostrasDesligada&) = delete;
  GradeDeAmostrasDesligada& operator=(const GradeDeAmostrasDesligada&) = delete;

 private:
  Conjunto& amostras_;
};

// The target of the export, asked of the user; nothing when the dialog was cancelled. With
// several trials it is a folder, otherwise the file of the only one.
std::optional<QString> PerguntarDestino(const AmbienteExportacao& a, bool varias,
                                        const QString& exportados, QWidget* pai) {
  QString destino;
  if (varias) {
    destino = Dialogos().escolherPasta(pai, kTituloPasta, kTextoPasta, exportados);
  } else {
    const QString proposto = exportados + QStringLiteral("Brivana-Amostragem") +
                             QString::number(a.dm.qAvaliacoes().inteiro(kAvaliacao));
    destino = Dialogos().salvarArquivo(pai, kTituloSalvar, proposto, kFiltro, true, nullptr);
    if (!destino.isEmpty()) destino = ComExtensaoPadrao(destino, kExtensao);
  }
  if (destino.isEmpty()) return std::nullopt;
  return destino;
}

// Every selected trial, in grid order, with the window's template. False when the user cancelled
// the file or folder dialog and the window is to be shown again.
bool ExportarSelecionadas(const AmbienteExportacao& a, TfrmConsulta& consulta,
                          const TfrmExportarExcel& janela, const QList<qint64>& selecionadas) {
  const std::unique_ptr<MotorPlanilhas> motor = NovoMotorDeExportacao();
  const QString caminhoModelo = janela.modelo() >= 1
                                    ? a.pastas.modelos + janela.modelos().value(janela.modelo() - 1)
                                    : QString();
  const std::optional<ModeloDaExportacao> modelo = PrepararModelo(*motor, caminhoModelo, &consulta);
  if (!modelo) return true;
  const QString exportados = PastaExportados(a.pastas.dados);
  QDir().mkpath(exportados);
  const qsizetype n = selecionadas.size();
  const std::optional<QString> destino = PerguntarDestino(a, n > 1, exportados, &consulta);
  if (!destino) return false;

  TfrmProgBar& progresso = MostrarProgresso(a.principal, QString());
  motor->definirExibirAlertas(true);
  Resultado r;
  {
    const GradeDeAmostrasDesligada desligada(a.dm.qAvaliacoesDados());
    for (qsizetype k = 1; r && k <= n; ++k) {
      const qint64 avaliacao = selecionadas[k - 1];
      if (!a.dm.qAvaliacoes().locate(kAvaliacao, avaliacao)) {
        r = Resultado::falha(QStringLiteral("A Amostragem %1 não foi encontrada.").arg(avaliacao));
        break;
      }
      progresso.setWindowTitle(QStringLiteral("Exportando... (%1 de %2)").arg(k).arg(n));
      const QString arquivo =
          n > 1 ? QDir(*destino).filePath(nomeArquivoAmostragem(avaliacao)) : *destino;
      r = ExportarAtual(a, *motor, *modelo, static_cast<int>(k), arquivo);
    }
  }
  progresso.close();
  if (!r) {
    MensagemDeErro(&consulta, r.erro);
    motor->sair();
    return true;
  }
  Concluir(*motor, n > 1 ? kExibirVarias : kExibirUma, &consulta);
  return true;
}

}  // namespace

void ExportarParaExcel(const AmbienteExportacao& a, TfrmConsulta& consulta) {
  const QList<qint64> selecionadas = consulta.selecionadas();
  if (selecionadas.isEmpty()) {
    MensagemDeErro(&consulta, QStringLiteral("Ao menos uma Amostragem precisa estar selecionada!"));
    return;
  }
  if (!VersaoSuportada(NovoMotorDeExportacao()->versao())) {
    MensagemDeErro(
        &consulta,
        QStringLiteral("Versão do Excel não suportada! Utilize o Excel 2007 ou superior."));
    return;
  }
  TfrmExportarExcel janela(a.principal, a.pastas.modelos, selecionadas.size() > 1, &consulta);
  a.principal.CentralizarJanela(&janela);
  while (janela.exec() == QDialog::Accepted &&
         !ExportarSelecionadas(a, consulta, janela, selecionadas)) {
  }
}

void ExportarUltimaAmostragem(const AmbienteExportacao& a, const QString& modelo, QWidget* pai) {
  const std::unique_ptr<MotorPlanilhas> motor = NovoMotorDeExportacao();
  const QString caminhoModelo =
      modelo == kPastaDeTrabalhoEmBranco ? QString() : a.pastas.modelos + modelo;
  const std::optional<ModeloDaExportacao> escolhido = PrepararModelo(*motor, caminhoModelo, pai);
  if (!escolhido) return;
  const QString exportados = PastaExportados(a.pastas.dados);
  QDir().mkpath(exportados);
  a.dm.qAvaliacoes().last();
  TfrmProgBar& progresso =
      MostrarProgresso(a.principal, QStringLiteral("Exportando para Excel..."));
  motor->definirExibirAlertas(true);
  const QString arquivo =
      exportados + nomeArquivoAmostragem(a.dm.qAvaliacoes().inteiro(kAvaliacao));
  if (const Resultado r = ExportarAtual(a, *motor, *escolhido, 1, arquivo); !r) {
    progresso.close();
    MensagemDeErro(pai, r.erro);
    return;
  }
  // The progress window stays on screen while this question is asked.
  Concluir(*motor, kExibirUma, pai);
  progresso.close();
}
