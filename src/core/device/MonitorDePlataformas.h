#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

#include "core/device/untProtocolo.h"
#include "core/settings/ParametrosPlataformas.h"

// Lamp kinds of a platform's status panel.
enum class EstadoLampada : int {
  Nenhuma = 0,
  Verde = 1,
  Amarelo = 2,
  Vermelho = 3,
  Cinza = 4,
  Preto = 5
};

// What one tick of the status monitor decided for the two panels; a label left empty is kept.
struct ResultadoVerificacao {
  std::array<EstadoLampada, 2> lampada{};
  std::array<std::optional<QString>, 2> rotulo;
  bool portasEncontradas = false;  // the tick saw at least one port: the timer slows to 3 s
};

// Owns the two platform links and the platforms' connection state: finds on which serial port
// each device sits, keeps both links open on those ports and checks that each still answers.
// The two platforms are the same code with a platform number; platform 2 is platform 1's twin.
// The platform parameters it holds are the main window's in-memory copy.
class MonitorDePlataformas {
 public:
  MonitorDePlataformas(ParametrosPlataformas& parametros, QString arquivoConfiguracao);
  ~MonitorDePlataformas();
  MonitorDePlataformas(const MonitorDePlataformas&) = delete;
  MonitorDePlataformas& operator=(const MonitorDePlataformas&) = delete;

  // One tick of the status timer; nothing while a port probe runs.
  std::optional<ResultadoVerificacao> Verificar();
  // Probes the listed ports for the devices not yet identified and binds their platform links.
  void LocalizarPlataformas();
  // Fills the port list (sorted) and its count from the machine's ports.
  void AtualizarPortas();

  const QStringList& listaPortas() const { return listaPortas_; }
  std::uint8_t numPortas() const { return numPortas_; }
  bool localizandoPortas() const { return localizandoPortas_; }
  // Set while a window's own probe runs, so that no status tick starts meanwhile.
  void definirLocalizando(bool localizando) { localizandoPortas_ = localizando; }

  // The platform's device has been found and its link is open.
  bool identificada(int numero) const { return identificada_[numero - 1]; }
  // The platform stopped answering: the next tick or live reading probes for it again.
  void esquecer(int numero) { identificada_[numero - 1] = false; }
  // Opens platform `numero`'s link on the port where its device answered and marks it found.
  [[nodiscard]] bool vincular(int numero, const QString& porta);
  // Forgets both platforms and closes their links, as before a search from scratch.
  void desvincularTodas();
  LinkSerial* link(int numero) const { return links_[numero - 1].get(); }
  void fecharLink(int numero) { FecharPorta(links_[numero - 1]); }
  // The configure frame to platform 1, 2 or both (0) over the platform links.
  [[nodiscard]] bool configurar(int seletor, std::uint8_t modo);

  // Failures since the platform last answered; the collection shares them. They count up to 255
  // and stay there: wrapping to 0 would show a dead platform as green.
  std::uint8_t falhas(int numero) const { return falhas_[numero - 1]; }
  void contarFalha(int numero);
  void zerarFalhas(int numero) { falhas_[numero - 1] = 0; }

  ParametrosPlataformas& parametros() { return parametros_; }
  const ParametrosPlataformas& parametros() const { return parametros_; }
  const QString& arquivoConfiguracao() const { return arquivoConfiguracao_; }

 private:
  void VerificarPlataforma(int numero, ResultadoVerificacao& resultado,
                           std::array<bool, 2>& semPorta);
  bool Responde(int numeroDoLink, int dispositivoEsperado, bool limparAntes);

  ParametrosPlataformas& parametros_;
  QString arquivoConfiguracao_;
  std::array<SlotLink, 2> links_;
  std::array<bool, 2> identificada_{};
  std::array<std::uint8_t, 2> falhas_{};
  QStringList listaPortas_;
  std::uint8_t numPortas_ = 0;
  bool localizandoPortas_ = false;
};
