/*
 * aoFechar gets the window while it still exists, before reset frees it, and the monitor and
 * commands come back in the reverse order they were switched off.
 */
#include "gui/app/ExecutarJanela.h"

#include "gui/app/OperacoesPrincipais.h"

int ExecutarJanela(OperacoesPrincipais& principal, std::unique_ptr<QDialog> janela,
                   const std::function<void(QDialog&, int)>& aoFechar) {
  principal.HabilitarComandos(false);
  principal.MonitorarPlataformas(false);
  principal.CentralizarJanela(janela.get());
  const int resultado = janela->exec();
  if (aoFechar) aoFechar(*janela, resultado);
  janela.reset();
  principal.MonitorarPlataformas(true);
  principal.HabilitarComandos(true);
  return resultado;
}
