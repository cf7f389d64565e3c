#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class QSoundEffect;

// The three sounds of a trial, played asynchronously from the wave files beside the executable.
// A missing file or a machine without sound plays nothing and is no error.
class Sons : public QObject {
  Q_OBJECT

 public:
  enum class Som { Sinal, BipCurto, BipLongo };

  explicit Sons(QString pasta, QObject* pai = nullptr);

  void tocar(Som som);
  // Every sound asked for so far, in order (what a test checks, since it cannot listen).
  const QList<Som>& pedidos() const { return pedidos_; }

 private:
  QString pasta_;
  std::array<QSoundEffect*, 3> efeitos_{};
  QList<Som> pedidos_;
};
