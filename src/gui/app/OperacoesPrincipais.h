#pragma once

#include "core/device/MonitorDePlataformas.h"

class ListasDeImagens;
class QWidget;
class TfrmImagens;
class TfrmProgBar;

// The main window's operations that the other windows use, and nothing more of it: a window
// receives this and the core services it needs, so it can be built and tested on its own.
class OperacoesPrincipais {
 public:
  // Centres the window over the main window on the size it will be shown with.
  virtual void CentralizarJanela(QWidget* janela) const = 0;
  virtual void HabilitarComandos(bool habilitar) = 0;
  virtual void MonitorarPlataformas(bool monitorar) = 0;
  virtual void MostrarLogotipo() = 0;
  virtual void MostrarGrafico() = 0;
  // The status lamp of platform 1 or 2, shown and read.
  virtual void MostrarEstadoPlataforma(int numero, EstadoLampada estado) = 0;
  virtual EstadoLampada EstadoPlataforma(int numero) const = 0;
  virtual const TfrmImagens& imagens() const = 0;
  virtual const ListasDeImagens& listas() const = 0;
  virtual TfrmProgBar& frmProgBar() const = 0;

 protected:
  ~OperacoesPrincipais() = default;
};
