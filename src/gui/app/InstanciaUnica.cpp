#include "gui/app/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QLocalSocket>

InstanciaUnica::InstanciaUnica(const QString& pastaConfiguracao)
    : trava_(pastaConfiguracao + "brivana.lock"),
      nomeServidor_("brivana-" +
                    QCryptographicHash::hash(pastaConfiguracao.toUtf8(), QCryptographicHash::Sha1)
                        .toHex()
                        .left(16)) {
  trava_.setStaleLockTime(0);  // a copy that crashed leaves a lock only its PID check can clear
  connect(&servidor_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* cliente = servidor_.nextPendingConnection()) {
      connect(cliente, &QLocalSocket::disconnected, cliente, &QObject::deleteLater);
      emit ativacaoPedida();
    }
  });
}

InstanciaUnica::Resultado InstanciaUnica::adquirir() {
  if (trava_.tryLock(0)) {
    QLocalServer::removeServer(nomeServidor_);  // left behind by a copy that crashed
    servidor_.listen(nomeServidor_);
    return Resultado::Unica;
  }
  // Only a lock that another copy holds means another copy; a lock that cannot be made or read
  // (a folder that cannot be written, a folder in the lock file's place) does not.
  qint64 pid = 0;
  QString maquina, programa;
  if (trava_.error() != QLockFile::LockFailedError ||
      !trava_.getLockInfo(&pid, &maquina, &programa))
    return Resultado::PastaInacessivel;
  QLocalSocket socket;
  socket.connectToServer(nomeServidor_);
  if (socket.waitForConnected(1000)) socket.disconnectFromServer();
  return Resultado::OutraEmExecucao;
}
