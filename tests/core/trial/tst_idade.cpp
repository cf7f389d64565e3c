// The subject's age in 365.6-day years, rounded up from the 0.96 of a year on.
#include <QtTest>

#include "core/trial/Idade.h"
#include "support/AmbienteDeTeste.h"

class TstIdade : public QObject {
  Q_OBJECT

 private slots:
  void idade_data() {
    QTest::addColumn<int>("dias");
    QTest::addColumn<int>("idade");
    // 23.95 years (8757 days) stays 23; 23.96 (8760 days) is already 24.
    QTest::newRow("23,95 anos") << 8757 << 23;
    QTest::newRow("23,96 anos") << 8760 << 24;
    QTest::newRow("10 anos exatos") << 3656 << 10;
    // 350 days are 0.957 years, written 0.96: the rounded text decides, not the exact years.
    QTest::newRow("0,957 ano") << 350 << 1;
    QTest::newRow("0,955 ano") << 349 << 0;
    QTest::newRow("nascido hoje") << 0 << 0;
    QTest::newRow("40 anos e meio") << 14807 << 40;
  }
  void idade() {
    QFETCH(int, dias);
    QFETCH(int, idade);
    const QDate hoje(2026, 12, 13);
    QCOMPARE(IdadeDoAvaliado(hoje.addDays(-dias), hoje), idade);
  }
};

BRIVANA_TEST_MAIN(TstIdade)
#include "tst_idade.moc"
