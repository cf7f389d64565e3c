#pragma once

#include "core/trial/Processamento.h"

class OperacoesPrincipais;
class QWidget;
class TfrmDM;

// What the save of a collected trial works on.
struct Salvamento {
  OperacoesPrincipais& principal;
  TfrmDM& dm;
  QWidget* janela;
  TDados& dados;
  ParametrosPlataformas& parametros;  // the backup counter is counted here
  bool utilizarMC;
  Preenchimento preenchimento;
};

// Asks whether to save the trial (telling which samples were filled, or why the motion cannot be
// derived), derives the series and stores the trial with its progress shown, and says how it
// went. A save that fails says why and can be tried again; the trial stays in memory either way.
// True when the trial was stored.
bool SalvarAmostragem(const Salvamento& s);
