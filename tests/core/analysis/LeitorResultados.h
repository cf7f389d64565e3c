#pragma once

#include <QJsonObject>
#include <QString>

// An exported results pair as ler_resultados.py reports it (openpyxl and Python's csv module,
// readers that share no code with the program); an empty object, and the reason in erro, when
// the script fails.
[[nodiscard]] QJsonObject lerResultadosExportados(const QString& xlsx, const QString& csv,
                                                  QString* erro = nullptr);

// Whether Debian's python3 with openpyxl is there to read them.
[[nodiscard]] bool leitorDeResultadosDisponivel();
