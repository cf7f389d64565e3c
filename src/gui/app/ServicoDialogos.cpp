/*
 * Supplies the program's dialog service: a Qt-backed DialogosQt held in a function-local static,
 * reached through Dialogos() and replaced by InstalarDialogos. Mensagem and MensagemDeErro build
 * on Dialogos(), so an installed service answers them too.
 */
#include "gui/app/ServicoDialogos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>

#include <algorithm>

#include "core/settings/untTiposFuncoes.h"

namespace {

class DialogosQt final : public ServicoDialogos {
 public:
  QMessageBox::StandardButton mensagem(QWidget* pai, const QString& titulo, const QString& texto,
                                       QMessageBox::Icon icone, QMessageBox::StandardButtons botoes,
                                       QMessageBox::StandardButton padrao) override {
    QMessageBox caixa(icone, titulo, texto, botoes, pai);
    // NoButton leaves the box's own default choice in place.
    if (padrao != QMessageBox::NoButton) caixa.setDefaultButton(padrao);
    // For a box of standard buttons, exec returns the value of the clicked StandardButton.
    return static_cast<QMessageBox::StandardButton>(caixa.exec());
  }

  std::optional<QString> entrada(QWidget* pai, const QString& titulo, const QString& rotulo,
                                 const QString& valor) override {
    bool ok = false;
    const QString texto = QInputDialog::getText(pai, titulo, rotulo, QLineEdit::Normal, valor, &ok);
    // Cancel gives nullopt, while OK on an empty field gives an empty string, so the two cases
    // stay apart.
    if (!ok) return std::nullopt;
    return texto;
  }

  QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                       const QString& filtro) override {
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
  }

  QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& caminho,
                        const QString& filtro, bool perguntarSeExiste,
                        int* filtroEscolhido) override {
    QString escolhido;
    const QString arquivo = QFileDialog::getSaveFileName(
        pai, titulo, caminho, filtro, &escolhido,
        perguntarSeExiste ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    if (filtroEscolhido)
      *filtroEscolhido =
          std::max<qsizetype>(0, filtro.split(QStringLiteral(";;")).indexOf(escolhido));
    return arquivo;
  }

  QString escolherPasta(QWidget* pai, const QString& titulo, const QString& explicacao,
                        const QString& pasta) override {
    // The platform's own folder dialog has no room for a text, so Qt's is used.
    QFileDialog dialogo(pai, titulo, pasta);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!explicacao.isEmpty()) {
      // The text is added only when the non-native dialog's layout is a grid, in a new last row
      // spanning all columns.
      if (auto* grade = qobject_cast<QGridLayout*>(dialogo.layout())) {
        auto* texto = new QLabel(explicacao, &dialogo);
        texto->setWordWrap(true);
        grade->addWidget(texto, grade->rowCount(), 0, 1, grade->columnCount());
      }
    }
    // Cancel or an empty selection gives an empty string.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
  }
};

std::unique_ptr<ServicoDialogos>& Atual() {
  // Created on first use; InstalarDialogos swaps the pointer held here.
  static std::unique_ptr<ServicoDialogos> servico = std::make_unique<DialogosQt>();
  return servico;
}

}  // namespace

ServicoDialogos& Dialogos() {
  return *Atual();
}

std::unique_ptr<ServicoDialogos> InstalarDialogos(std::unique_ptr<ServicoDialogos> servico) {
  // The swap leaves the previous service in the argument, which is then returned to the caller.
  std::swap(Atual(), servico);
  return servico;
}

QMessageBox::StandardButton Mensagem(QWidget* pai, const QString& texto, QMessageBox::Icon icone,
                                     QMessageBox::StandardButtons botoes, const QString& titulo) {
  return Dialogos().mensagem(pai, titulo, texto, icone, botoes, QMessageBox::NoButton);
}

QString ComExtensaoPadrao(const QString& caminho, const QString& extensao) {
  // For "relatorio" and ".xls" the result is "relatorio.xls"; a name that already has a suffix,
  // such as "relatorio.csv", is returned unchanged.
  return QFileInfo(caminho).suffix().isEmpty() ? caminho + extensao : caminho;
}

void MensagemDeErro(QWidget* pai, const QString& texto) {
  Mensagem(pai, texto, QMessageBox::Critical, QMessageBox::Ok,
           TituloComVersao(QString::fromLatin1(kTituloPrograma), VersaoDoPrograma()));
}
