/*
 * Keeps the open workbooks in a vector in opening order, hands out 1-based indices into it, and
 * gives each workbook the engine's calculation mode when it is opened or added and whenever the
 * mode changes.
 */
#include "core/reports/MotorPlanilhas.h"

MotorPlanilhas::MotorPlanilhas() = default;
MotorPlanilhas::~MotorPlanilhas() = default;

Resultado MotorPlanilhas::abrir(const QString& caminho) {
  std::unique_ptr<Pasta> pasta;
  // A failed open leaves the list of workbooks unchanged.
  if (Resultado r = Pasta::abrir(caminho, pasta); !r) return r;
  pasta->definirModoCalculo(calculo_);
  pastas_.push_back(std::move(pasta));
  return Resultado::sucesso();
}

Resultado MotorPlanilhas::adicionar() {
  std::unique_ptr<Pasta> pasta;
  if (Resultado r = Pasta::criarEmBranco(pasta); !r) return r;
  pasta->definirModoCalculo(calculo_);
  pastas_.push_back(std::move(pasta));
  return Resultado::sucesso();
}

// Index 1 is the first workbook opened; out-of-range indices give nullptr.
Pasta* MotorPlanilhas::pasta(int indice) {
  if (indice < 1 || indice > quantidadePastas()) return nullptr;
  return pastas_[static_cast<size_t>(indice - 1)].get();
}

Pasta* MotorPlanilhas::pastaAtiva() {
  return pastas_.empty() ? nullptr : pastas_.back().get();
}

Planilha* MotorPlanilhas::planilhaAtiva() {
  Pasta* pasta = pastaAtiva();
  return pasta ? pasta->planilhaAtiva() : nullptr;
}

Resultado MotorPlanilhas::fechar(int indice, bool salvarAlteracoes) {
  Pasta* alvo = pasta(indice);
  if (!alvo) return Resultado::falha(QStringLiteral("Não há pasta de trabalho %1.").arg(indice));
  // A workbook never saved has no path, so it is closed without saving even when salvarAlteracoes
  // is true, and the call still succeeds.
  if (salvarAlteracoes && !alvo->caminho().isEmpty()) {
    if (Resultado r = alvo->salvar(); !r) return r;
  }
  // Erasing shifts the index of every later workbook down by one.
  pastas_.erase(pastas_.begin() + (indice - 1));
  return Resultado::sucesso();
}

void MotorPlanilhas::definirCalculo(ModoCalculo modo) {
  calculo_ = modo;
  for (const auto& p : pastas_) p->definirModoCalculo(modo);
}

void MotorPlanilhas::calcular() {
  for (const auto& p : pastas_) p->recalcularAoAbrir();
}

Resultado MotorPlanilhas::exibir() {
  QStringList arquivos;
  // Only workbooks that have been saved are passed, so the list may be empty.
  for (const auto& p : pastas_)
    if (!p->caminho().isEmpty()) arquivos << p->caminho();
  if (!exibidor_)
    return Resultado::falha(QStringLiteral("Nenhum programa para exibir as planilhas."));
  return exibidor_(arquivos);
}

void MotorPlanilhas::sair() {
  pastas_.clear();
}
