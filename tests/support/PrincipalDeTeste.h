#pragma once

#include <QRect>
#include <QWidget>

#include <memory>

#include "core/device/MonitorDePlataformas.h"
#include "core/settings/ParametrosPlataformas.h"
#include "core/settings/Pastas.h"
#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"

class TfrmDM;
class TfrmImagens;

// What a window test needs of the main window, without the main window: the pictures, the
// progress window, the platform settings read from the test's settings file, the status
// monitor's links and, when asked for, the data module. It records the calls a window makes.
class PrincipalDeTeste final : public OperacoesPrincipais {
 public:
  PrincipalDeTeste();
  ~PrincipalDeTeste();

  // Where the main window would stand; windows are centred over it.
  QRect area{0, 0, 1280, 800};
  int comandosDesligados = 0;
  int comandosLigados = 0;
  bool monitorando = false;
  bool graficoVisivel = false;
  std::array<EstadoLampada, 2> lampadas{EstadoLampada::Cinza, EstadoLampada::Cinza};

  void CentralizarJanela(QWidget* janela) const override;
  void HabilitarComandos(bool habilitar) override;
  void MonitorarPlataformas(bool monitorar) override { monitorando = monitorar; }
  void MostrarLogotipo() override { graficoVisivel = false; }
  void MostrarGrafico() override { graficoVisivel = true; }
  void MostrarEstadoPlataforma(int numero, EstadoLampada estado) override {
    lampadas[numero - 1] = estado;
  }
  EstadoLampada EstadoPlataforma(int numero) const override { return lampadas[numero - 1]; }
  const TfrmImagens& imagens() const override { return *imagens_; }
  const ListasDeImagens& listas() const override { return listas_; }
  TfrmProgBar& frmProgBar() const override { return *progresso_; }

  const Pastas& pastas() const { return pastas_; }
  ParametrosPlataformas& parametros() { return parametros_; }
  MonitorDePlataformas& monitor() { return *monitor_; }
  // Opened on first use, in the test's settings folder.
  TfrmDM& dm();

 private:
  Pastas pastas_;
  ParametrosPlataformas parametros_;
  std::unique_ptr<MonitorDePlataformas> monitor_;
  std::unique_ptr<TfrmImagens> imagens_;
  ListasDeImagens listas_;
  std::unique_ptr<TfrmProgBar> progresso_;
  std::unique_ptr<TfrmDM> dm_;
};
