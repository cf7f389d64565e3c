#pragma once

#include <QLocale>
#include <QString>

// Decimals a result is shown with, by its unit: what the measurement resolves at 600 Hz on a
// force platform, no more (a millisecond, a millimetre per second, a tenth of a newton).
[[nodiscard]] int casasDecimais(const QString& unidade);

// The value with that many decimals; one that rounds to zero is written without a sign ("0,0",
// never "-0,0").
[[nodiscard]] QString textoComCasas(double valor, int casas, const QLocale& local);
