#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct QuadroLido {
  int funcao = 0;
  QByteArray dados;
  bool valido = false;  // checksum and end byte right
  int pulados = 0;      // bytes skipped before its start byte
  int contagem() const;
};

// The program's end of a virtual port, opened as the program does (raw, 115200 8N2).
class PortaEmTeste {
 public:
  explicit PortaEmTeste(const QString& caminho);
  ~PortaEmTeste();
  PortaEmTeste(const PortaEmTeste&) = delete;
  PortaEmTeste& operator=(const PortaEmTeste&) = delete;

  bool aberta() const { return fd_ >= 0; }
  int descritor() const { return fd_; }
  bool escrever(const QByteArray& bytes);
  // Both queues and whatever was read ahead.
  void limpar();
  // The next frame, whole or not, within timeoutMs per wait for bytes.
  std::optional<QuadroLido> lerQuadro(int timeoutMs = 1000);
  // Exactly n bytes, or what came before the timeout.
  QByteArray lerBytes(int n, int timeoutMs = 1000);
  // True once the far end is gone (read reports hang-up or an error) within the timeout.
  bool esperarDesligamento(int timeoutMs);

 private:
  bool encher(int timeoutMs);
  bool proximoByte(unsigned char& byte, int timeoutMs);

  int fd_ = -1;
  QByteArray lidos_;
  int posicao_ = 0;
};
