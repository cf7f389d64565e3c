#pragma once

#include <QString>

// Decimals a result is shown with, by its unit: what the measurement resolves at 600 Hz on a
// force platform, no more (a millisecond, a millimetre per second, a tenth of a newton).
[[nodiscard]] int casasDecimais(const QString& unidade);
