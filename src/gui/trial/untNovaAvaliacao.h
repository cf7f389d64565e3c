#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/settings/EscolhasAmostragem.h"
#include "core/settings/Pastas.h"
#include "gui/app/Dialogo.h"

class MonitorDePlataformas;
class MotorPlanilhas;
class OperacoesPrincipais;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TfrmDM;

// The set-up of a new trial: who evaluates, who is tested, in which group and season, the body
// mass, the collection options, exercise, note and the automatic export. New evaluators, subjects
// and groups can be registered on the spot (committed at once, whatever the window's end) and the
// calibration window opened. It closes with Accepted only through btIniciar, once the start
// checks pass. The new-trial command fills the number and date, restores the remembered choices,
// runs it and reads it back; the window itself writes nothing to the settings file.
class TfrmNovaAvaliacao : public Dialogo {
  Q_OBJECT

 public:
  // The workbook engine's version text, or nothing when it cannot be started.
  using VersaoDoMotor = std::function<std::optional<QString>()>;

  // The workbook engine as the window found it.
  enum EstadoMotor { kMotorUtilizavel = 0, kMotorIndisponivel = 1, kMotorAntigo = 2 };

  // grupoSelecionado receives the group chosen for the trial; the window preselects group 0.
  // Without versaoDoMotor the program's own workbook engine answers.
  TfrmNovaAvaliacao(OperacoesPrincipais& principal, TfrmDM& dm, MonitorDePlataformas& monitor,
                    const Pastas& pastas, std::int32_t& grupoSelecionado, QWidget* pai,
                    VersaoDoMotor versaoDoMotor = {});
  ~TfrmNovaAvaliacao() override;

  void definirNumero(int avaliacao);
  void definirData(const QDate& data);

  // Puts remembered choices back: lists by their texts (a text a list does not hold leaves it
  // without a selection) with the subject's and the group's details filled, the template by its
  // position (ignored when there is none such), the time boxes enabled as their ticks say.
  void restaurar(const EscolhasAmostragem& escolhas);
  // The choices as shown: what the settings file keeps when "Manter dados" is ticked, and most
  // of what the new-trial command copies into the trial after Accepted (evaluator name, subject
  // code, mass text, ticks and times, exercise, note).
  [[nodiscard]] EscolhasAmostragem escolhas() const;
  // The rest of what the trial takes from the window.
  [[nodiscard]] QString textoSexo() const;
  [[nodiscard]] QString textoIdade() const;
  [[nodiscard]] QString planilhaModelo() const;  // the chosen template's name as listed
  [[nodiscard]] bool manterDados() const;

  [[nodiscard]] EstadoMotor estadoMotor() const { return estadoMotor_; }

  QLineEdit* cpAvaliacao;
  QLineEdit* cpData;
  QComboBox* cpAvaliador;
  QPushButton* btNovoAvaliador;
  QComboBox* cpAvaliado;
  QPushButton* btNovoAvaliado;
  QComboBox* cpNome;
  QComboBox* cpApelido;
  QLineEdit* cpSexo;
  QLineEdit* cpIdade;
  QLineEdit* cpPeso;
  QCheckBox* cpUtilizarMC;
  QCheckBox* cpSinalSonoroMC;
  QComboBox* cpGrupo;
  QPushButton* btNovoGrupo;
  QComboBox* cpGrupoNome;
  QComboBox* cpTemporada;
  QLineEdit* cpExercicio;
  QPlainTextEdit* cpObs;
  QCheckBox* cbDuracaoTotal;
  QSpinBox* cpDuracaoTotal;
  QCheckBox* cbTempoRegressivo;
  QSpinBox* cpTempoRegressivo;
  QCheckBox* cpSinalSonoroTempoRegressivo;
  QFrame* pnExportarAutoExcel;
  QLabel* lbFundoExportar;  // the auto-export panel's background, which carries its hint
  QCheckBox* cpExportarAutoExcel;
  QLabel* lbModelo;
  QComboBox* cpPlanilhaModelo;
  QCheckBox* cpManterDados;
  QPushButton* btParametros;
  QPushButton* btIniciar;
  QPushButton* btCancelar;

  // The lists' handlers run on the user's choice only; selecting by program runs none of them.
  void cpAvaliadoChange();
  void cpNomeChange();
  void cpApelidoChange();
  void cpGrupoChange();
  void cpGrupoNomeChange();
  void cpTemporadaChange();
  void btNovoAvaliadorClick();
  void btNovoAvaliadoClick();
  void btNovoGrupoClick();
  void btParametrosClick();
  void btIniciarClick();

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The engine is let go on every way out.
  void done(int resultado) override;

 private:
  void CriarControles();
  void MontarLayout();
  void VerificarMotor(const VersaoDoMotor& versaoDoMotor);
  void PreencherAvaliados();
  void PreencherGrupos();
  void PreencherAvaliadores();
  void PreencherModelos();
  void PreencherTemporadas();
  // The subject of dataset row `linha` shown in the three lists, its age and sex.
  void MostrarAvaliado(int linha, const QComboBox* escolhida);
  void cpPesoExit();
  bool ModeloSemEntradaDeDados();

  OperacoesPrincipais& principal_;
  TfrmDM& dm_;
  MonitorDePlataformas& monitor_;
  Pastas pastas_;
  std::int32_t& grupoSelecionado_;
  std::unique_ptr<MotorPlanilhas> motor_;
  EstadoMotor estadoMotor_ = kMotorUtilizavel;
  bool conferindoPeso_ = false;
};
