#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A recording of the shared jump files, read by the test on its own (not by the simulator's
// reader), to know what the simulator must send for it.
struct GravacaoDeReferencia {
  QList<QList<double>> colunas;  // newtons; one column, or FP1 and FP2
  int taxaHz = 0;

  qsizetype amostras() const { return colunas.first().size(); }
  // Force of a column at the 600 Hz sample n of a recording that starts at 600 Hz sample
  // inicio: the file's sample where one falls on that instant, the straight line between its two
  // neighbours otherwise; the first value before the start, the last one after the end.
  double forcaN(qsizetype coluna, qint64 amostra, qint64 inicio) const;
};

// Absolute path of a file under the shared jumps folder.
QString CaminhoDaGravacao(const QString& relativo);

// "frame_number,force" or "FP1<TAB>FP2" files; nullopt when the file cannot be read.
std::optional<GravacaoDeReferencia> LerGravacaoDeReferencia(const QString& relativo, int taxaHz);

// The published results of the countermovement recordings, one map per trial, by column name.
QList<QMap<QString, QString>> LerResultadosPublicados();
