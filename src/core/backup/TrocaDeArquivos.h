#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Puts new files in place of the live ones of a folder by renames only, keeping every replaced
// file in a reserve folder on the same file system until the exchange is confirmed, so that it can
// be undone whole at any point.
class TrocaDeArquivos {
 public:
  TrocaDeArquivos(QString pastaViva, QString pastaReserva);

  // Moves each of nomes from pastaNovos into the live folder; a live file of that name goes to the
  // reserve first, and so do an SQLite database's leftover journal files (unless nomes brings its
  // own), which must never meet a database they were not written for. Stops at the first failure
  // (erro filled).
  [[nodiscard]] bool trocar(const QString& pastaNovos, const QStringList& nomes, QString* erro);

  // Takes out what trocar put in and moves the reserved files back; false (erro filled) when a
  // file could not be moved back, which then still lies in the reserve folder.
  [[nodiscard]] bool desfazer(QString* erro);

 private:
  struct Passo {
    QString nome;
    bool antigoReservado = false;
    bool novoColocado = false;
  };
  [[nodiscard]] bool reservar(const QString& nome, QString* erro);

  QString pastaViva_;
  QString pastaReserva_;
  QVector<Passo> passos_;
};
