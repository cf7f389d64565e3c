#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class OperacoesPrincipais;

// The common shape of every command that opens a window: commands and status monitor off while
// it is open, the window centred and shown modally, `aoFechar` run before it is freed, then the
// monitor and the commands on again. Returns the window's result.
int ExecutarJanela(OperacoesPrincipais& principal, std::unique_ptr<QDialog> janela,
                   const std::function<void(QDialog&, int resultado)>& aoFechar = {});
