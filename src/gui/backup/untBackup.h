#pragma once

#include <QDate>
#include <QString>

#include "core/backup/Backup.h"
#include "gui/app/Dialogo.h"

class OperacoesPrincipais;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TfrmDM;
struct ParametrosPlataformas;
struct Pastas;

// The Backup command: the window shown as every command's.
void ExecutarBackup(OperacoesPrincipais& principal, TfrmDM& dm, ParametrosPlataformas& parametros,
                    const Pastas& pastas, QWidget* pai);

// The backup window: saves the settings folder into one zip archive or puts one back, with the
// database closed meanwhile. "&Iniciar" is enabled only by a path that passed the check of the
// open button; after a successful operation the window offers only "&Fechar" until a new path is
// chosen. A successful backup sets the count of trials since the last backup to 0.
class TfrmBackup : public Dialogo {
  Q_OBJECT

 public:
  // Also creates the Backups folder inside the data folder.
  TfrmBackup(OperacoesPrincipais& principal, TfrmDM& dm, ParametrosPlataformas& parametros,
             const Pastas& pastas, QWidget* pai);

  // The name the save dialog proposes for a backup made on that day: "Brivana1-" and the day,
  // month and year in two digits each.
  [[nodiscard]] static QString NomeProposto(const QDate& dia);

  // Where the dialogs open, with a trailing separator.
  const QString& pastaBackups() const { return pastaBackups_; }

  QRadioButton* rbSalvar = nullptr;
  QRadioButton* rbRestaurar = nullptr;
  QLineEdit* cpCaminho = nullptr;
  QPushButton* btAbrir = nullptr;
  QProgressBar* AbMeter = nullptr;
  QPushButton* btIniciar = nullptr;
  QPushButton* btCancelar = nullptr;

  void rbSalvarClick();
  void btAbrirClick();
  void btIniciarClick();

 private:
  QWidget* CriarLocalizacao();
  QWidget* CriarBotoes();
  void VerificarCaminho();
  void Salvar();
  void Restaurar();
  void Concluir(const QString& mensagem);
  [[nodiscard]] OperacoesBanco operacoesBanco();
  [[nodiscard]] ProgressoBackup progresso();

  TfrmDM& dm_;
  ParametrosPlataformas& parametros_;
  QString pastaConfiguracao_;
  QString pastaBackups_;
};
