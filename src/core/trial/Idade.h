#pragma once

#include <QDate>

// Age in whole years of someone born on `nascimento`, on the day `hoje`. Years are 365.6 days
// long, and the age goes up once the two-decimal fraction of a year reaches 0.96: with the
// twelfth month (of 30.47 days) begun, the birthday counts as reached.
[[nodiscard]] int IdadeDoAvaliado(const QDate& nascimento, const QDate& hoje);
