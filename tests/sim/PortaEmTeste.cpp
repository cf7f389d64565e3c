/*
 * Opens a serial device path in raw mode at 115200 with two stop bits. Whole byte strings are
 * written out, and frames are read byte by byte from an internal buffer that poll and read refill.
 * encher, proximoByte, lerQuadro and lerBytes share lidos_ and posicao_: encher drops the consumed
 * prefix and appends fresh bytes, and proximoByte hands them out one at a time. limpar discards
 * the kernel queues and that buffer together, so stale bytes never start the next frame.
 * esperarDesligamento reads on its own and throws the data away.
 */
#include "PortaEmTeste.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

// Builds a big-endian 24-bit number from exactly three data bytes, so 01 00 02 gives 65536 + 2 =
// 65538. Any other size gives -1.
int QuadroLido::contagem() const {
  if (dados.size() != 3) return -1;
  return (quint8(dados[0]) << 16) | (quint8(dados[1]) << 8) | quint8(dados[2]);
}

PortaEmTeste::PortaEmTeste(const QString& caminho) {
  // O_NONBLOCK keeps read and write from blocking, since all waiting is done through poll.
  // O_NOCTTY keeps the device from becoming a controlling terminal.
  fd_ = ::open(caminho.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return;
  termios t{};
  tcgetattr(fd_, &t);
  cfmakeraw(&t);
  cfsetispeed(&t, B115200);
  cfsetospeed(&t, B115200);
  // cfmakeraw already set eight data bits with no parity. CSTOPB adds the second stop bit, CLOCAL
  // ignores modem lines and CREAD enables the receiver.
  t.c_cflag |= CSTOPB | CLOCAL | CREAD;
  tcsetattr(fd_, TCSANOW, &t);
  // Drops anything queued before this end was opened.
  tcflush(fd_, TCIOFLUSH);
}

PortaEmTeste::~PortaEmTeste() {
  if (fd_ >= 0) ::close(fd_);
}

bool PortaEmTeste::escrever(const QByteArray& bytes) {
  qsizetype feito = 0;
  // Loops over partial writes. On EAGAIN it waits up to a second for room and tries again, and on
  // EINTR it simply retries. A zero-byte write or any other error returns false.
  while (feito < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.constData() + feito, size_t(bytes.size() - feito));
    if (n > 0) {
      feito += n;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, 1000);
    } else if (!(n < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}

void PortaEmTeste::limpar() {
  tcflush(fd_, TCIOFLUSH);
  lidos_.clear();
  posicao_ = 0;
}

bool PortaEmTeste::encher(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  // Returns false on a timeout, a poll error, or readiness without POLLIN.
  if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN)) return false;
  char buffer[65536];
  const ssize_t n = ::read(fd_, buffer, sizeof buffer);
  if (n <= 0) return false;
  // The consumed prefix is removed only at refill time, which keeps posicao_ a valid index into
  // lidos_.
  lidos_.remove(0, posicao_);
  posicao_ = 0;
  lidos_.append(buffer, n);
  return true;
}

bool PortaEmTeste::proximoByte(unsigned char& byte, int timeoutMs) {
  // Refills only once every buffered byte has been handed out.
  if (posicao_ >= lidos_.size() && !encher(timeoutMs)) return false;
  byte = quint8(lidos_[posicao_++]);
  return true;
}

std::optional<QuadroLido> PortaEmTeste::lerQuadro(int timeoutMs) {
  QuadroLido q;
  unsigned char byte = 0;
  for (;;) {
    // A timeout at any point gives nullopt. Bytes already taken for this frame are not put back.
    if (!proximoByte(byte, timeoutMs)) return std::nullopt;
    if (byte == 0x0A) break;
    ++q.pulados;
  }
  QByteArray corpo;
  // Four header bytes are read, the fourth being the data length. Then come that many data bytes
  // plus two more: the checksum and the end byte.
  for (int i = 0; i < 4; ++i) {
    if (!proximoByte(byte, timeoutMs)) return std::nullopt;
    corpo += char(byte);
  }
  const int tamanho = quint8(corpo[3]);
  for (int i = 0; i < tamanho + 2; ++i) {
    if (!proximoByte(byte, timeoutMs)) return std::nullopt;
    corpo += char(byte);
  }
  quint8 soma = 0;
  // The checksum byte must be 256 minus the byte sum of header and data, modulo 256. For example,
  // a sum of 0x9F needs 0x61, and a sum of zero needs zero. The end byte must be 0x0F. A frame
  // failing either check is still returned, marked invalid.
  for (int i = 0; i < 4 + tamanho; ++i) soma = quint8(soma + quint8(corpo[i]));
  q.funcao = quint8(corpo[2]);
  q.dados = corpo.mid(4, tamanho);
  q.valido = quint8(corpo[4 + tamanho]) == quint8(0x100 - soma) && corpo[5 + tamanho] == 0x0F;
  return q;
}

QByteArray PortaEmTeste::lerBytes(int n, int timeoutMs) {
  QByteArray bytes;
  unsigned char byte = 0;
  while (bytes.size() < n && proximoByte(byte, timeoutMs)) bytes += char(byte);
  return bytes;
}

bool PortaEmTeste::esperarDesligamento(int timeoutMs) {
  QElapsedTimer relogio;
  relogio.start();
  // Polls in 50 ms steps until the timeout. POLLHUP, POLLERR, a zero-byte read, or a read error
  // other than EAGAIN or EINTR all count as the far end being gone. Any data read along the way is
  // discarded.
  while (relogio.elapsed() < timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    if (p.revents & (POLLHUP | POLLERR)) return true;
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return true;
  }
  return false;
}
