#pragma once

#include <QJsonObject>
#include <QString>

// The workbooks the engine writes are read back by openpyxl, a reader that shares no code
// with it; these run the small scripts beside this file with Debian's python3.
namespace LeitorIndependente {

// Whether python3 with openpyxl can be run here.
[[nodiscard]] bool disponivel();

// Everything ler_pasta.py reports of a workbook; an empty object (and erro) when it fails.
[[nodiscard]] QJsonObject ler(const QString& arquivo, QString* erro = nullptr);

// An exported results pair as ler_resultados.py reports it (openpyxl for the workbook, Python's
// csv module for the text file); an empty object (and erro) when it fails.
[[nodiscard]] QJsonObject lerResultados(const QString& xlsx, const QString& csv,
                                        QString* erro = nullptr);

// A template made by fazer_modelo.py with its data-entry sheet named nomeEntrada; tipo is
// "xltx" or "xltm"; extra is the script's optional last argument.
[[nodiscard]] bool fazerModelo(const QString& destino, const QString& nomeEntrada,
                               const QString& tipo, const QString& extra = {});

}  // namespace LeitorIndependente
