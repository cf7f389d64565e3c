/*
 * Keeps the two platform links with a found flag and a failure counter for each platform, and
 * turns them into status panels. Verificar, one status tick, refreshes the port list, checks each
 * platform with VerificarPlataforma and then colours each lamp from its counter, forgetting a
 * failing platform and clearing its HardCOM. LocalizarPlataformas probes ports through
 * SondarPortas, binds each device found with vincular and saves the identified ports to the
 * settings file. localizandoPortas_ is set during a probe, and Verificar returns nothing while it
 * is set.
 */
#include "core/device/MonitorDePlataformas.h"

#include <QThread>

#include <tuple>
#include <utility>

#include "core/device/SondagemDePortas.h"
#include "core/settings/ArquivoConfiguracao.h"

namespace {

// Maps 1 to 2 and every other number to 1.
int Outra(int numero) {
  return numero == 1 ? 2 : 1;
}

}  // namespace

MonitorDePlataformas::MonitorDePlataformas(ParametrosPlataformas& parametros,
                                           QString arquivoConfiguracao)
    : parametros_(parametros), arquivoConfiguracao_(std::move(arquivoConfiguracao)) {}

MonitorDePlataformas::~MonitorDePlataformas() {
  fecharLink(1);
  fecharLink(2);
}

void MonitorDePlataformas::contarFalha(int numero) {
  // Saturates at 255 instead of wrapping to 0.
  if (falhas_[numero - 1] < 255) ++falhas_[numero - 1];
}

bool MonitorDePlataformas::configurar(int seletor, std::uint8_t modo) {
  return ConfigurarPlataforma(links_[0], links_[1], seletor, modo);
}

void MonitorDePlataformas::AtualizarPortas() {
  listaPortas_ = PortasOrdenadas(ListarPortasSeriais());
  // The count is capped at 255 so that it fits the uint8_t.
  numPortas_ = static_cast<std::uint8_t>(std::min<qsizetype>(listaPortas_.size(), 255));
}

bool MonitorDePlataformas::vincular(int n, const QString& porta) {
  if (!AbrirPorta(links_[n - 1], porta)) return false;
  // Waits 100 ms after the port opens before purging it; the purge's result is ignored, and the
  // platform is marked found before DTR is raised.
  QThread::msleep(100);
  std::ignore = LimparPorta(link(n));
  identificada_[n - 1] = true;
  DefinirDTR(link(n), true);
  return true;
}

void MonitorDePlataformas::desvincularTodas() {
  for (int n = 1; n <= 2; ++n) {
    esquecer(n);
    fecharLink(n);
  }
}

std::optional<ResultadoVerificacao> MonitorDePlataformas::Verificar() {
  if (localizandoPortas_) return std::nullopt;
  AtualizarPortas();
  ResultadoVerificacao resultado;
  std::array<bool, 2> semPorta{};
  // With no port at all, both platforms count a failure and are labelled "Sem COM", which makes
  // both lamps red below.
  if (numPortas_ == 0) {
    resultado.rotulo = {QStringLiteral("Sem COM"), QStringLiteral("Sem COM")};
    contarFalha(1);
    contarFalha(2);
  } else {
    resultado.portasEncontradas = true;
    VerificarPlataforma(1, resultado, semPorta);
    VerificarPlataforma(2, resultado, semPorta);
  }
  for (int n = 1; n <= 2; ++n) {
    ParametrosPlataforma& p = parametros_.plataforma(n);
    // Any failure since the last answer turns the lamp red; clearing HardCOM means the next probe
    // searches every port for this platform again.
    if (falhas(n) > 0 || semPorta[n - 1]) {
      resultado.lampada[n - 1] = EstadoLampada::Vermelho;
      esquecer(n);
      p.HardCOM.clear();
      if (semPorta[n - 1]) resultado.rotulo[n - 1] = QStringLiteral("Sem COM");
    } else {
      resultado.lampada[n - 1] = p.Ativa ? EstadoLampada::Verde : EstadoLampada::Preto;
    }
  }
  return resultado;
}

void MonitorDePlataformas::VerificarPlataforma(int n, ResultadoVerificacao& resultado,
                                               std::array<bool, 2>& semPorta) {
  const ParametrosPlataforma& p = parametros_.plataforma(n);
  const int outra = Outra(n);
  // An inactive platform has its failures zeroed, so the loop in Verificar gives it a black lamp.
  if (!p.Ativa) {
    resultado.rotulo[n - 1] = QStringLiteral("INATIVA");
    zerarFalhas(n);
    return;
  }
  // The other platform claims one port while it is active and identified.
  const int portasDaOutra = parametros_.plataforma(outra).Ativa && identificada(outra) ? 1 : 0;
  // Example: one port, with the other platform active and identified, gives 1 > 1, false, so this
  // platform is taken to have no port of its own.
  if (numPortas_ > portasDaOutra) {
    if (!identificada(n)) {
      fecharLink(n);
      LocalizarPlataformas();
    }
    // The failure is counted when no link is open, even right after a probe.
    if (!link(n) || !link(n)->aberto()) contarFalha(n);
    if (identificada(n)) {
      // Purges the port first, then asks the device for its number.
      if (Responde(n, n, true))
        zerarFalhas(n);
      else
        contarFalha(n);
    }
    resultado.rotulo[n - 1] = p.HardCOM.isEmpty() ? QStringLiteral("Não Ident.") : p.HardCOM;
    return;
  }
  // The only port belongs to the other platform: check that one instead.
  if (!identificada(outra)) return;
  // If the other platform still answers, this one is shown red with "Sem COM"; if not, the other
  // counts a failure and is forgotten.
  if (Responde(outra, outra, false)) {
    zerarFalhas(outra);
    semPorta[n - 1] = true;
  } else {
    contarFalha(outra);
    esquecer(outra);
  }
}

bool MonitorDePlataformas::Responde(int numeroDoLink, int dispositivoEsperado, bool limparAntes) {
  LinkSerial* l = link(numeroDoLink);
  if (limparAntes && !LimparPorta(l)) return false;
  return IdentificarDispositivo(l, 1000, !SistemaRecusaCodigosAntigos()) == dispositivoEsperado;
}

void MonitorDePlataformas::LocalizarPlataformas() {
  localizandoPortas_ = true;
  // The probe runs only when a platform is active and a port exists; the saving below happens
  // either way.
  const bool algumaAtiva = parametros_.plataforma(1).Ativa || parametros_.plataforma(2).Ativa;
  if (algumaAtiva && numPortas_ > 0) {
    // The probe takes the old codes on every system; the checks of each tick do not.
    SondarPortas(
        listaPortas_, {.aceitarCodigosAntigos = true},
        [this] { return identificada(1) && identificada(2); },
        [this](const QString& porta) {
          // Ports already held by an identified platform are skipped; the probe stops early once
          // both platforms are identified.
          return (identificada(1) && porta == parametros_.plataforma(1).HardCOM) ||
                 (identificada(2) && porta == parametros_.plataforma(2).HardCOM);
        },
        [this](Dispositivo d, const QString& porta) {
          // HardCOM is updated only when the link opens on the port where the device answered.
          if (vincular(d, porta)) parametros_.plataforma(d).HardCOM = porta;
        });
  }
  ArquivoConfiguracao::Valores valores;
  for (int n = 1; n <= 2; ++n)
    if (identificada(n))
      valores.append({ChavePlataforma("HardCOM", n), parametros_.plataforma(n).HardCOM});
  // Only the identified platforms' ports are written, and a failed write is ignored.
  if (!valores.isEmpty()) std::ignore = ArquivoConfiguracao(arquivoConfiguracao_).gravar(valores);
  localizandoPortas_ = false;
}
