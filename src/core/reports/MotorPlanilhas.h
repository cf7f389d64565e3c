#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "core/reports/Pasta.h"
#include "core/reports/Planilha.h"
#include "core/reports/Resultado.h"

// The program's workbook engine: the operations the exports rely on (open a template, add a
// blank workbook, sheets, ranges, values, formats, calculation, save), carried out in this
// process by writing the workbook files directly. Workbooks are counted from 1 in the order in
// which they were opened; the last one opened or added is the active one.
class MotorPlanilhas {
 public:
  // Shows saved workbooks to the user; the windows install one that opens each file with the
  // desktop's default application.
  using Exibidor = std::function<Resultado(const QStringList& arquivos)>;

  MotorPlanilhas();
  ~MotorPlanilhas();
  MotorPlanilhas(const MotorPlanilhas&) = delete;
  MotorPlanilhas& operator=(const MotorPlanilhas&) = delete;

  // The version the program checks before an export (major version first).
  QString versao() const { return QStringLiteral("16.0"); }

  [[nodiscard]] Resultado abrir(const QString& caminho);
  [[nodiscard]] Resultado adicionar();
  int quantidadePastas() const { return static_cast<int>(pastas_.size()); }
  Pasta* pasta(int indice);
  Pasta* pastaAtiva();
  Planilha* planilhaAtiva();
  // Closes workbook indice, saving it first when salvarAlteracoes (and it has a file name).
  [[nodiscard]] Resultado fechar(int indice, bool salvarAlteracoes);

  void definirCalculo(ModoCalculo modo);
  ModoCalculo calculo() const { return calculo_; }
  // Formulas are computed by the program that opens the file: every open workbook is marked so
  // that all of them are recalculated then.
  void calcular();

  // Nothing here ever asks a question; kept so the callers' sequence reads as designed.
  void definirExibirAlertas(bool exibir) { exibirAlertas_ = exibir; }
  bool exibirAlertas() const { return exibirAlertas_; }

  void definirExibidor(Exibidor exibidor) { exibidor_ = std::move(exibidor); }
  // Hands the saved workbooks over to the user through the exibidor.
  [[nodiscard]] Resultado exibir();

  // Closes every workbook without saving.
  void sair();

 private:
  std::vector<std::unique_ptr<Pasta>> pastas_;
  ModoCalculo calculo_ = ModoCalculo::Automatico;
  bool exibirAlertas_ = true;
  Exibidor exibidor_;
};
