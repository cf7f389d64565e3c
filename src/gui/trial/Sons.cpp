/*
 * Plays one of three wave files from a folder. Each sound is loaded into a QSoundEffect owned by
 * this object on its first request and reused afterwards. Every request is recorded, whether or
 * not anything plays.
 */
#include "gui/trial/Sons.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace {

const char* Arquivo(Sons::Som som) {
  switch (som) {
    case Sons::Som::Sinal:
      return "sinal.wav";
    case Sons::Som::BipCurto:
      return "bipp.wav";
    case Sons::Som::BipLongo:
      return "bipg.wav";
  }
  return "";
}

}  // namespace

Sons::Sons(QString pasta, QObject* pai) : QObject(pai), pasta_(std::move(pasta)) {}

void Sons::tocar(Som som) {
  // The request is recorded before the file check, so pedidos lists it even when the file is
  // missing.
  pedidos_.append(som);
  // A reference into the array, so storing the new effect through it keeps that effect for later
  // calls.
  QSoundEffect*& efeito = efeitos_[static_cast<int>(som)];
  if (!efeito) {
    // Loaded on first use: a trial that never beeps never touches the sound system.
    const QString caminho = pasta_ + '/' + QString::fromLatin1(Arquivo(som));
    // A missing file leaves the slot empty, so the next request checks for the file again.
    if (!QFile::exists(caminho)) return;
    efeito = new QSoundEffect(this);
    efeito->setSource(QUrl::fromLocalFile(caminho));
  }
  efeito->play();
}
