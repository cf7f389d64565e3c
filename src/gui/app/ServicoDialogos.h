#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// Every message box, input box, file and folder dialog of the program goes through this service,
// so tests can answer them and check each caption, text and icon.
class ServicoDialogos {
 public:
  virtual ~ServicoDialogos() = default;

  virtual QMessageBox::StandardButton mensagem(QWidget* pai, const QString& titulo,
                                               const QString& texto, QMessageBox::Icon icone,
                                               QMessageBox::StandardButtons botoes,
                                               QMessageBox::StandardButton padrao) = 0;
  // The typed text, or nothing when the user cancels.
  virtual std::optional<QString> entrada(QWidget* pai, const QString& titulo, const QString& rotulo,
                                         const QString& valor) = 0;
  // The chosen path, or "" when the user cancels.
  virtual QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                               const QString& filtro) = 0;
  // perguntarSeExiste: the dialog asks before a file that exists is chosen (an export replaces
  // it); a backup adds to an existing archive, so it does not ask. filtroEscolhido, when given,
  // receives the position (from 0) of the filter entry the user left chosen.
  virtual QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& caminho,
                                const QString& filtro, bool perguntarSeExiste,
                                int* filtroEscolhido) = 0;
  // explicacao: a text shown inside the dialog above its buttons, empty for none.
  virtual QString escolherPasta(QWidget* pai, const QString& titulo, const QString& explicacao,
                                const QString& pasta) = 0;
};

// The service in use; the program's own until a test installs another.
ServicoDialogos& Dialogos();
// Installs a service and returns the previous one.
std::unique_ptr<ServicoDialogos> InstalarDialogos(std::unique_ptr<ServicoDialogos> servico);

// An error as the program's own error handling shows it: error icon, and the program's title
// with its version as the caption.
void MensagemDeErro(QWidget* pai, const QString& texto);

// The chosen name with extensao added when it has none, as a save dialog with a default
// extension gives it.
[[nodiscard]] QString ComExtensaoPadrao(const QString& caminho, const QString& extensao);

// The usual message: caption "Brivana" unless another is named, OK button.
inline constexpr const char* kTituloPrograma = "Brivana";
QMessageBox::StandardButton Mensagem(QWidget* pai, const QString& texto, QMessageBox::Icon icone,
                                     QMessageBox::StandardButtons botoes = QMessageBox::Ok,
                                     const QString& titulo = QString::fromLatin1(kTituloPrograma));
