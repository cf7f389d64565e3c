/*
 * Implements the framed device protocol over a TransporteSerial. AbrirPorta puts a link in a slot,
 * EnviarComando and EnviarQuadro write frames, ReceberQuadro hunts for a start byte and validates
 * a frame, and FecharPorta sends the end frames before dropping the link. Identification, probe
 * preparation and platform configuration are built from these calls. A frame is start byte, three
 * header bytes ending in the function, a length byte, the data, a checksum and an end byte.
 */
#include "core/device/untProtocolo.h"

#include <QOperatingSystemVersion>
#include <QThread>

#include <algorithm>
#include <array>

namespace {

constexpr std::uint8_t kInicio = 0x0A;
constexpr std::uint8_t kFim = 0x0F;
constexpr std::uint8_t kPrimeiraFuncaoDeErro = 241;
constexpr int kBytesZerados = 55;
constexpr int kOffsetFuncao = 3;
constexpr int kOffsetComprimento = 4;
constexpr int kOffsetDados = 5;

QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
  QByteArray resultado;
  for (unsigned char b : bytes) {
    resultado.append(static_cast<char>(b));
  }
  return resultado;
}

}  // namespace

const QByteArray cmdIdentificar = Bytes({0x0A, 0xC0, 0xD0, 0x01, 0x00, 0x6F, 0x0F});
const QByteArray cmdIniciarColeta = Bytes({0x0A, 0xC0, 0xD0, 0x03, 0x00, 0x6D, 0x0F});
const QByteArray cmdLerAmostra = Bytes({0x0A, 0xC0, 0xD0, 0x04, 0x00, 0x6C, 0x0F});
const QByteArray cmdEncerrar = Bytes({0x0A, 0xC0, 0xD0, 0x06, 0x00, 0x6A, 0x0F});
const QByteArray cmdTP3 = Bytes({0x54, 0x50, 0xA1, 0x01, 0x00, 0x03, 0xF5});

LinkSerial::LinkSerial(std::unique_ptr<TransporteSerial> transporte)
    : transporte_(std::move(transporte)) {}

std::uint8_t CalcularChecksum(const TQuadro& quadro) {
  // A length byte that does not fit the buffer still sums only what the buffer holds.
  const int ultimo = std::min(kOffsetComprimento + quadro[kOffsetComprimento], kTamanhoQuadro - 1);
  std::uint8_t soma = 0;
  for (int i = 1; i <= ultimo; ++i) {
    soma = static_cast<std::uint8_t>(soma + quadro[i]);
  }
  // Negating the sum makes all covered bytes plus the checksum total zero mod 256. Example: a
  // length of 1 with bytes 0x10, 0x20, 0x01, 0x01, 0x05 sums to 0x37, giving 0xC9.
  return static_cast<std::uint8_t>(-soma);
}

void LimparQuadro(TQuadro& quadro) {
  // Only the first kBytesZerados bytes are zeroed.
  std::fill_n(quadro.begin(), kBytesZerados, std::uint8_t{0});
}

std::uint32_t ContagemDoQuadro(const TQuadro& quadro) {
  // Reads the first three data bytes as a big-endian 24-bit value: 0x01, 0x02, 0x03 gives 66051.
  return (std::uint32_t{quadro[kOffsetDados]} << 16) |
         (std::uint32_t{quadro[kOffsetDados + 1]} << 8) | quadro[kOffsetDados + 2];
}

bool ReceberQuadro(LinkSerial* link, TQuadro& quadro, std::uint8_t funcaoEsperada, int timeoutMs) {
  if (link == nullptr) {
    return false;
  }
  TransporteSerial& porta = link->transporte();
  LimparQuadro(quadro);

  // A device that only ever sends bytes other than the start byte would otherwise hold the
  // program here for good: a whole receive queue of them without a frame is a failure.
  unsigned char byte = 0;
  int descartados = 0;
  do {
    // The counter is checked before each read, so at most 8193 bytes are read while hunting for
    // the start byte. A read that times out also ends the hunt.
    if (descartados++ > kMaximoDescartados || !porta.lerByte(&byte, timeoutMs)) {
      return false;
    }
  } while (byte != kInicio);
  quadro[0] = kInicio;

  bool cabecalhoInteiro = true;
  for (int i = 1; i <= kOffsetComprimento; ++i) {
    byte = 0;
    // The read comes before the && so that all four header bytes are consumed even after one
    // fails; a failed byte is stored as 0.
    cabecalhoInteiro = porta.lerByte(&byte, timeoutMs) && cabecalhoInteiro;
    quadro[i] = byte;
  }
  if (!cabecalhoInteiro) {
    return false;
  }

  // A length that does not fit the buffer cannot be a frame of ours; its bytes are left unread.
  const int comprimento = quadro[kOffsetComprimento];
  if (comprimento > kMaiorComprimento) {
    return false;
  }
  // Reads the data plus the checksum and end bytes, comprimento + 2 bytes in all. With the largest
  // length of 98, the last index is 104, the final slot of the buffer.
  for (int i = kOffsetDados; i <= kOffsetDados + comprimento + 1; ++i) {
    byte = 0;
    // A byte that fails to arrive is stored as 0 and left to the checks that follow.
    quadro[i] = porta.lerByte(&byte, timeoutMs) ? byte : 0;
  }

  if (quadro[kOffsetDados + comprimento] != CalcularChecksum(quadro)) {
    return false;
  }
  if (quadro[kOffsetDados + comprimento + 1] != kFim) {
    return false;
  }
  const std::uint8_t funcao = quadro[kOffsetFuncao];
  if (funcaoEsperada == 0 || funcao == funcaoEsperada) {
    return true;
  }
  // A reply with a different function is still accepted when its function is at or above
  // kPrimeiraFuncaoDeErro and its first data byte is 0. The caller then gets true with that frame
  // in quadro.
  return funcao >= kPrimeiraFuncaoDeErro && quadro[kOffsetDados] == 0;
}

bool AbrirPorta(SlotLink& slot, const QString& porta) {
  try {
    // Any link already in the slot is replaced without the closing sequence.
    slot = std::make_unique<LinkSerial>(NovoTransporteDoSistema());
    const bool aberta = slot->transporte().abrir(porta);
    // A port held by another program fails here and the link stays, unopened, until
    // FecharPorta.
    return aberta && LimparPorta(slot.get()) && slot->transporte().ultimoErro() == 0;
  } catch (...) {
    // If creating or opening throws, the slot is left empty.
    slot.reset();
    return false;
  }
}

bool FecharPorta(SlotLink& slot) {
  if (!slot) {
    return true;
  }
  DefinirDTR(slot.get(), false);
  // The end frames go out even on a link that never opened; their results are ignored.
  static_cast<void>(EnviarComando(slot.get(), cmdEncerrar));
  static_cast<void>(EnviarComando(slot.get(), cmdTP3));
  // The 300 ms wait runs on every close before the port itself is closed.
  QThread::msleep(300);
  try {
    slot->transporte().fechar();
  } catch (...) {
    // The link goes whatever the port did.
  }
  slot.reset();
  return true;
}

bool EnviarComando(LinkSerial* link, const QByteArray& comando) {
  if (link == nullptr) {
    return false;
  }
  try {
    static_cast<void>(link->transporte().escrever(comando.constData(), comando.size()));
    // Success is judged by the transport's last error, not by the return value of escrever.
    return link->transporte().ultimoErro() == 0;
  } catch (...) {
    return false;
  }
}

bool EnviarQuadro(LinkSerial* link, const TQuadro& quadro, int quantidade) {
  // The quantity must fit the frame buffer, 0 to 105 bytes.
  if (link == nullptr || quantidade < 0 || quantidade > kTamanhoQuadro) {
    return false;
  }
  try {
    static_cast<void>(
        link->transporte().escrever(reinterpret_cast<const char*>(quadro.data()), quantidade));
    return link->transporte().ultimoErro() == 0;
  } catch (...) {
    return false;
  }
}

bool LimparPorta(LinkSerial* link) {
  if (link == nullptr) {
    return false;
  }
  try {
    // A purge the port reports as failed still counts: only a missing link fails.
    static_cast<void>(link->transporte().limpar());
    // True for any present link unless the transport throws.
    return true;
  } catch (...) {
    return false;
  }
}

void DefinirDTR(LinkSerial* link, bool alto) {
  if (link != nullptr) {
    static_cast<void>(link->transporte().definirDTR(alto));
  }
}

bool TestarPorta(const QString& porta) {
  SlotLink temporario;
  const bool aberta = AbrirPorta(temporario, porta);
  // The close runs even when the open failed, so each test pays the end frames and the 300 ms
  // wait.
  FecharPorta(temporario);
  return aberta;
}

Dispositivo DispositivoDoCodigo(std::uint8_t codigo, bool aceitarCodigosAntigos) {
  switch (codigo) {
    case 111:
      return kDispositivo1;
    case 112:
      return kDispositivo2;
    case 201:
      // Codes 201 and 202 map to the same devices as 111 and 112, but only when old codes are
      // accepted.
      return aceitarCodigosAntigos ? kDispositivo1 : kNenhumDispositivo;
    case 202:
      return aceitarCodigosAntigos ? kDispositivo2 : kNenhumDispositivo;
    default:
      return kNenhumDispositivo;
  }
}

Dispositivo IdentificarDispositivo(LinkSerial* link, int timeoutMs, bool aceitarCodigosAntigos) {
  if (!EnviarComando(link, cmdIdentificar)) {
    return kNenhumDispositivo;
  }
  TQuadro resposta{};
  if (!ReceberQuadro(link, resposta, kFuncaoIdentificar, timeoutMs)) {
    return kNenhumDispositivo;
  }
  // The device code is the first data byte. An accepted error frame has 0 there, so it yields no
  // device.
  return DispositivoDoCodigo(resposta[kOffsetDados], aceitarCodigosAntigos);
}

void PrepararSondagem(LinkSerial* link) {
  if (link == nullptr) {
    return;
  }
  DefinirDTR(link, false);
  // Each probe preparation sleeps 400 ms in all on the calling thread.
  QThread::msleep(200);
  static_cast<void>(LimparPorta(link));
  QThread::msleep(200);
}

bool PrepararRapido(LinkSerial* link) {
  if (link == nullptr) {
    return false;
  }
  DefinirDTR(link, false);
  const bool limpa = LimparPorta(link);
  DefinirDTR(link, true);
  // Only the purge result is returned; both DTR changes ignore failure.
  return limpa;
}

bool SistemaRecusaCodigosAntigos() {
#ifdef Q_OS_WIN
  // On Windows, 6.2 or later refuses old codes; every other system returns true unconditionally.
  return QOperatingSystemVersion::current() >=
         QOperatingSystemVersion(QOperatingSystemVersion::Windows, 6, 2);
#else
  return true;
#endif
}

TQuadro QuadroConfigurar(std::uint8_t modo) {
  TQuadro quadro{};
  // Holds the start byte, the three header bytes, a length of 6 and six data bytes, with the mode
  // as the last data byte at index 10.
  const std::array<std::uint8_t, 11> inicio = {
      kInicio, 0xC0, 0xD0, kFuncaoConfigurar, 6, 0x01, 0x00, 0x00, 0x02, 0x58, modo};
  std::copy(inicio.begin(), inicio.end(), quadro.begin());
  // The checksum goes at index 5 + 6 = 11 and the end byte at 12, which gives the 13 bytes that
  // ConfigurarUma sends.
  quadro[11] = CalcularChecksum(quadro);
  quadro[12] = kFim;
  return quadro;
}

namespace {

bool ConfigurarUma(LinkSerial* link, std::uint8_t modo) {
  TQuadro quadro = QuadroConfigurar(modo);
  // The reply is received into the same buffer, overwriting the frame that was sent; each reply
  // byte may take up to 1000 ms.
  return EnviarQuadro(link, quadro, 13) && ReceberQuadro(link, quadro, kFuncaoConfigurar, 1000);
}

}  // namespace

bool ConfigurarPlataforma(SlotLink& linkP1, SlotLink& linkP2, int seletor, std::uint8_t modo) {
  switch (seletor) {
    case 1:
      return ConfigurarUma(linkP1.get(), modo);
    case 2:
      return ConfigurarUma(linkP2.get(), modo);
    case 0: {
      // With seletor 0 both platforms are tried before results are combined, so a failure on
      // platform 1 does not skip platform 2.
      const bool p1 = ConfigurarUma(linkP1.get(), modo);
      const bool p2 = ConfigurarUma(linkP2.get(), modo);
      return p1 && p2;
    }
    default:
      // Any seletor other than 0, 1 or 2 fails without sending anything.
      return false;
  }
}

QString TextoErroQuadro(int codigo) {
  static const std::array<const char*, 11> kTextos = {
      "000 - Nenhum",
      "001 - Erro de Timeout",
      "002 - Erro de Checksum",
      "003 - Nenhum Dispositivo enderecadodo",
      "004 - Endereco Invalido de Dispositivo",
      "005 - Falha no Dispositivo",
      "006 - Falha na configuracao do Dispositivo",
      "007 - Funcao Invalida",
      "008 - Dados Invalidos",
      "009 - Inicio da Mensagem nao encontrado",
      "010 - Fim da Mensagem nao encontrado",
  };
  // Codes outside 0..10 return an empty string.
  if (codigo < 0 || codigo >= static_cast<int>(kTextos.size())) {
    return QString();
  }
  return QString::fromLatin1(kTextos[static_cast<std::size_t>(codigo)]);
}
