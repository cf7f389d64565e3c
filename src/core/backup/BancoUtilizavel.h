#pragma once

#include <QString>

// Name of the database file in the settings folder.
inline constexpr char kNomeArquivoBanco[] = "brivana.db";

// True when the file at caminho is an SQLite database holding every table the program needs;
// otherwise false with motivo saying why. The file is only read.
[[nodiscard]] bool bancoUtilizavel(const QString& caminho, QString* motivo);
