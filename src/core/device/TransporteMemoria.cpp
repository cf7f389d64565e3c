/*
 * Implements an in-memory transport: every operation except abrir and fechar fails with
 * NotOpenError while the transport is closed. Each call records 0 or an error code for ultimoErro.
 */
#include "core/device/TransporteMemoria.h"

#include <QSerialPort>

TransporteMemoria::TransporteMemoria(QByteArray entrada) : entrada_(std::move(entrada)) {}

bool TransporteMemoria::abrir(const QString&) {
  // The port name is ignored, and opening always succeeds, even after fechar.
  aberta_ = true;
  erro_ = 0;
  return true;
}

void TransporteMemoria::fechar() {
  aberta_ = false;
}

bool TransporteMemoria::escrever(const char* dados, qsizetype quantidade) {
  if (!aberta_) {
    erro_ = QSerialPort::NotOpenError;
    return false;
  }
  escritos_.append(dados, quantidade);
  erro_ = 0;
  return true;
}

bool TransporteMemoria::lerByte(unsigned char* byte, int) {
  if (!aberta_) {
    erro_ = QSerialPort::NotOpenError;
    return false;
  }
  // The timeout argument is unused, so a read past the end fails at once with TimeoutError.
  if (posicao_ >= entrada_.size()) {
    erro_ = QSerialPort::TimeoutError;
    return false;
  }
  *byte = static_cast<unsigned char>(entrada_[posicao_++]);
  erro_ = 0;
  return true;
}

bool TransporteMemoria::limpar() {
  if (!aberta_) {
    erro_ = QSerialPort::NotOpenError;
    return false;
  }
  // Purging skips every unread byte. Bytes added later through receber are still served, while
  // written bytes are kept.
  posicao_ = entrada_.size();
  erro_ = 0;
  return true;
}

bool TransporteMemoria::definirDTR(bool alto) {
  if (!aberta_) {
    erro_ = QSerialPort::NotOpenError;
    return false;
  }
  historicoDTR_ << alto;
  erro_ = 0;
  return true;
}
