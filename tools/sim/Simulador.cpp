/*
 * Runs the simulator. executar first routes the termination signals to a signalfd, then publishes
 * one virtual port per device and prints the port lines, a JSON "verdade" line and "pronto". After
 * that it loops on ppoll. Each turn lets every Dispositivo advance to the current time, and the
 * earliest deadline they return becomes the poll timeout. The wait covers the signal descriptor,
 * standard input while it stays open, and whatever descriptor each device asks to have watched.
 * Input lines are either commands answered with "ok" or "erro", or, with --bruto, hex bytes
 * written straight to a device. A pending signal ends the loop with status 0.
 */
#include "Simulador.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>

#include "Comando.h"
#include "Saida.h"

Simulador::Simulador(const Opcoes& opcoes) : opcoes_(opcoes), cenario_(opcoes.cenario) {}

Simulador::~Simulador() = default;

bool Simulador::publicarPortas() {
  // mkpath creates any missing parents and also succeeds when the folder already exists.
  if (!QDir().mkpath(opcoes_.pasta)) {
    EscreverErro("nao foi possivel criar a pasta " + opcoes_.pasta.toStdString());
    return false;
  }
  // Device k on port k; swapped cables put device 2 on port 1. A single device behind swapped
  // cables sits on port 2.
  std::vector<std::pair<int, int>> ligacoes;  // port, device
  // For example, two swapped devices yield {port 1, device 2} and {port 2, device 1}.
  if (opcoes_.dispositivos == 1)
    ligacoes = {{opcoes_.trocar ? 2 : 1, 1}};
  else if (opcoes_.trocar)
    ligacoes = {{1, 2}, {2, 1}};
  else
    ligacoes = {{1, 1}, {2, 2}};
  for (const auto& [numeroPorta, numeroDispositivo] : ligacoes) {
    // For example, folder F, name ttySIM and port 2 give F/ttySIM2.
    const QString link = opcoes_.pasta + '/' + opcoes_.nome + QString::number(numeroPorta);
    std::string erro;
    auto porta = PortaVirtual::Criar(link.toStdString(), erro);
    if (!porta) {
      EscreverErro(erro);
      return false;
    }
    // portas_ and numerosDasPortas_ are filled in step, so index i of one matches index i of the
    // other; anunciar relies on this.
    portas_.push_back(
        std::make_unique<Dispositivo>(numeroDispositivo, std::move(porta), cenario_, opcoes_));
    numerosDasPortas_.push_back(numeroPorta);
  }
  return true;
}

// Prints one line per port: "porta", the port number, the link name, the slave path, then the
// device number and its code.
void Simulador::anunciar() const {
  for (std::size_t i = 0; i < portas_.size(); ++i) {
    const Dispositivo& d = *portas_[i];
    const std::string numeroPorta = std::to_string(numerosDasPortas_[i]);
    EscreverLinha("porta " + numeroPorta + ' ' + opcoes_.nome.toStdString() + numeroPorta + ' ' +
                  d.porta().escravo() + " dispositivo " + std::to_string(d.numero()) + " codigo " +
                  std::to_string(d.codigo()));
  }

  const ParametrosCenario& p = cenario_.parametros();
  // Rounds the start to the nearest whole sample, so the reported value is an instant the stream
  // actually uses; for example, at N samples per second a start of 2.5/N s becomes 3/N s.
  const double inicioS =
      double(std::llround(p.inicioS * salto::kAmostrasPorSegundo)) / salto::kAmostrasPorSegundo;
  QJsonObject verdade{
      {"cenario", opcoes_.nomeDoCenario},
      {"dispositivos", p.dispositivos},
      {"divisao", p.dispositivos == 1 ? 1.0 : p.divisao},
      {"zero", p.zero},
      {"contagens_por_kg", p.contagensPorKg},
      {"inicio_s", inicioS},
  };
  if (p.tipo == TipoCenario::Carga) verdade.insert("carga_kg", p.cargaKg);
  if (const auto& g = p.gravacao) {
    // Nothing about the jump itself is known here: the file carries forces only.
    verdade.insert("arquivo", g->arquivo());
    verdade.insert("colunas", int(g->colunas()));
    verdade.insert("taxa_arquivo_hz", g->taxaHz());
    verdade.insert("amostras_arquivo", qint64(g->amostras()));
    verdade.insert("taxa_hz", salto::kAmostrasPorSegundo);
    verdade.insert("fim_s", inicioS + g->duracaoS());
    // A two-column recording drops "divisao" from the report.
    if (g->colunas() == 2) verdade.remove("divisao");
  } else {
    verdade.insert("massa_kg", p.massaKg);
  }
  // The jump fields appear only when the scenario yields a jump; the contact fields are added for
  // Dj only.
  if (const auto& s = cenario_.salto()) {
    verdade.insert("velocidade_decolagem_m_s", s->velocidadeDecolagem);
    verdade.insert("tempo_voo_s", s->tempoVoo);
    verdade.insert("altura_salto_m", s->alturaSalto);
    verdade.insert("instante_decolagem_s", s->instanteDecolagem);
    verdade.insert("instante_aterrissagem_s", s->instanteAterrissagem);
    verdade.insert("posicao_decolagem_m", s->posicaoDecolagem);
    verdade.insert("posicao_maxima_m", s->posicaoMaxima);
    if (p.tipo == TipoCenario::Dj) {
      verdade.insert("instante_contato_s", s->instanteContato);
      verdade.insert("velocidade_contato_m_s", s->velocidadeContato);
    }
  }
  // Written as a single compact line, so a reader can find it by its prefix and parse the rest as
  // JSON.
  EscreverLinha("verdade " + QJsonDocument(verdade).toJson(QJsonDocument::Compact).toStdString());
  // "pronto" comes last, so anyone waiting for it has already received every port line and the
  // verdade line.
  EscreverLinha("pronto");
}

// Searches by device number, not by port number; returns nullptr when that device was not
// published, for example device 2 in a one-device run.
Dispositivo* Simulador::dispositivo(int numero) {
  for (auto& d : portas_)
    if (d->numero() == numero) return d.get();
  return nullptr;
}

void Simulador::tratarLinha(const std::string& linha) {
  if (opcoes_.bruto)
    escreverLinhaBruta(linha);
  else
    executarComando(linha);
}

// Expects "<device>:<hex>". A line without a colon goes to device 1, and a prefix that is not an
// integer becomes 0, which matches no device, so the line is ignored.
void Simulador::escreverLinhaBruta(const std::string& linha) {
  std::string bytes = linha;
  int numero = 1;
  const auto doisPontos = linha.find(':');
  if (doisPontos != std::string::npos) {
    const QString prefixo = QString::fromStdString(linha.substr(0, doisPontos)).trimmed();
    bool ok = false;
    numero = prefixo.toInt(&ok);
    if (!ok) numero = 0;
    bytes = linha.substr(doisPontos + 1);
  }
  const auto conteudo = quadro::LerHexadecimal(bytes);
  Dispositivo* destino = dispositivo(numero);
  if (!conteudo || !destino) {
    EscreverErro("linha ignorada: " + linha);
    return;
  }
  destino->escreverBruto(*conteudo);
}

// Answered on standard output, so a test can wait for its command to hold before it reads.
void Simulador::executarComando(const std::string& linha) {
  const auto comando = LerComando(linha);
  // Device 0 means every device. An unknown device number is rejected before any device changes,
  // and the reply echoes the whole line, so the sender can match its own command.
  if (!comando || (comando->dispositivo != 0 && !dispositivo(comando->dispositivo))) {
    EscreverLinha("erro " + linha);
    return;
  }
  for (auto& d : portas_)
    if (comando->dispositivo == 0 || d->numero() == comando->dispositivo) {
      // A positive falharLeitura takes precedence; otherwise the command sets the load.
      if (comando->falharLeitura > 0)
        d->falharLeitura(comando->falharLeitura);
      else
        d->definirCarga(comando->cargaKg);
    }
  EscreverLinha("ok " + linha);
}

void Simulador::lerEntrada() {
  char buffer[4096];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  // Interrupted or would-block reads are left for the next poll turn.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    // The end of the input is no reason to stop: the ports stay up until a signal. A read
    // error (a background job's terminal, say) ends the input the same way.
    entradaAberta_ = false;
    // The appended line feed flushes a final line that had no terminator; clearing entradaAberta_
    // removes standard input from later poll sets.
    entrada_ += '\n';
  } else {
    entrada_.append(buffer, std::size_t(n));
  }
  std::size_t fim;
  while ((fim = entrada_.find('\n')) != std::string::npos) {
    std::string linha = entrada_.substr(0, fim);
    entrada_.erase(0, fim + 1);
    // Accepts CRLF input; lines holding only spaces and tabs are skipped.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.find_first_not_of(" \t") != std::string::npos) tratarLinha(linha);
  }
}

int Simulador::executar() {
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGHUP);
  // The signals are blocked before signalfd is created, so they are queued on the descriptor
  // instead of interrupting or ending the process.
  sigprocmask(SIG_BLOCK, &sinais, nullptr);
  // With SIGPIPE ignored, writing to a closed reader returns an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);
  // Started in the background of a shell, reading the terminal must fail rather than stop us.
  signal(SIGTTIN, SIG_IGN);
  const int descritorSinais = signalfd(-1, &sinais, SFD_CLOEXEC);
  if (descritorSinais < 0) {
    EscreverErro("signalfd falhou");
    return 1;
  }
  if (!publicarPortas()) return 1;
  anunciar();

  std::vector<pollfd> espera;
  std::vector<Dispositivo*> donos;
  for (;;) {
    const std::int64_t agora = AgoraNs();
    std::int64_t proximo = -1;
    for (auto& d : portas_) {
      // A negative result means the device has no deadline; otherwise the smallest deadline across
      // devices is kept.
      const std::int64_t quando = d->avancar(agora);
      if (quando >= 0 && (proximo < 0 || quando < proximo)) proximo = quando;
    }

    // The poll set is rebuilt every turn because each device may or may not want a descriptor
    // watched. Index 0 is always the signal descriptor, and donos runs parallel to espera, with
    // nullptr marking non-device entries.
    espera.assign(1, pollfd{descritorSinais, POLLIN, 0});
    donos.assign(1, nullptr);
    if (entradaAberta_) {
      espera.push_back(pollfd{STDIN_FILENO, POLLIN, 0});
      donos.push_back(nullptr);
    }
    for (auto& d : portas_) {
      const int fd = d->descritor(agora);
      if (fd < 0) continue;
      espera.push_back(pollfd{fd, d->eventos(), 0});
      donos.push_back(d.get());
    }
    timespec limite{};
    timespec* prazo = nullptr;
    if (proximo >= 0) {
      // Clamped to zero when the deadline has already passed. With no deadline, the timeout
      // pointer stays null and ppoll waits without limit.
      const std::int64_t resta = std::max<std::int64_t>(0, proximo - AgoraNs());
      limite.tv_sec = resta / 1000000000;
      limite.tv_nsec = resta % 1000000000;
      prazo = &limite;
    }
    if (ppoll(espera.data(), espera.size(), prazo, nullptr) < 0) {
      if (errno == EINTR) continue;
      EscreverErro("ppoll falhou");
      return 1;
    }
    // A signal takes precedence: the loop returns 0 without serving the other events of this turn.
    if (espera[0].revents & POLLIN) return 0;
    // One timestamp is shared by every device event of the turn.
    const std::int64_t depois = AgoraNs();
    for (std::size_t i = 1; i < espera.size(); ++i) {
      if (espera[i].revents == 0) continue;
      // After index 0, the only entry without an owner is standard input.
      if (donos[i])
        donos[i]->aoEvento(espera[i].revents, depois);
      else
        lerEntrada();
    }
  }
}
