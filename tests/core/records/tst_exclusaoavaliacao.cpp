// Deleting a trial with its samples, and the samples index added to a database of the earlier
// Windows version. The file is checked through a connection of its own.
#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>

#include <memory>
#include <vector>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/ExclusaoDeAvaliacao.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "support/AmbienteDeTeste.h"
#include "support/ApoioBanco.h"

using namespace ApoioBanco;

namespace {

std::vector<RegistroAmostra> Amostras(qint64 avaliacao, const QList<qint64>& sequencias) {
  std::vector<RegistroAmostra> linhas;
  for (qint64 seq : sequencias) {
    RegistroAmostra a;
    a.Avaliacao = avaliacao;
    a.SeqAmostra = seq;
    a.Tempo = double(seq) / 600.0;
    a.Forca1N = 1000.0 * double(avaliacao) + 0.5;
    linhas.push_back(a);
  }
  return linhas;
}

QList<qint64> DeUmA(int n) {
  QList<qint64> s;
  for (int i = 1; i <= n; ++i) s.append(i);
  return s;
}

RegistroAvaliacao Cabecalho(qint64 avaliacao) {
  RegistroAvaliacao a;
  a.Avaliacao = avaliacao;
  a.Avaliado = 1;
  a.Data = QDateTime(QDate(2024, 5, int(avaliacao)), QTime(10, 0));
  a.Sexo = QStringLiteral("M");
  a.Avaliador = QStringLiteral("0");
  return a;
}

// Indexes of AVALIACOESDADOS whose first column is Avaliacao.
qint64 IndicesPorAvaliacao(const QString& banco) {
  return Consultar(banco,
                   "SELECT count(*) FROM pragma_index_list('AVALIACOESDADOS') AS l, "
                   "pragma_index_info(l.name) AS i WHERE i.seqno = 0 AND "
                   "i.name = 'Avaliacao' COLLATE NOCASE")
      .toLongLong();
}

QString PlanoDaConsulta(const QString& banco) {
  SQLite::Database db(banco.toStdString(), SQLite::OPEN_READONLY);
  SQLite::Statement plano(db,
                          "EXPLAIN QUERY PLAN select * from AVALIACOESDADOS where AVALIACAO = 7");
  QString texto;
  while (plano.executeStep()) texto += QString::fromUtf8(plano.getColumn(3).getText()) + ' ';
  return texto;
}

}  // namespace

class TstExclusaoAvaliacao : public QObject {
  Q_OBJECT

  QString banco_;

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    banco_ = QDir::homePath() + "/brivana.db";
  }

  // The earlier version's file: the same tables, the samples in a plain rowid table, no index.
  void bancoAntigoGanhaOIndiceEGuardaTudo() {
    CriarBancoIncompleto(banco_, QString());
    {
      SQLite::Database db(banco_.toStdString(), SQLite::OPEN_READWRITE);
      db.exec("BEGIN");
      db.exec("INSERT INTO AVALIACOES (Avaliacao, Avaliado, Grupo) VALUES (7, 1, 0), (8, 1, 0)");
      SQLite::Statement ins(db,
                            "INSERT INTO AVALIACOESDADOS (Avaliacao, SeqAmostra, Forca1N) "
                            "VALUES (?, ?, ?)");
      for (int avaliacao : {7, 8})
        for (int seq = 1; seq <= 250; ++seq) {
          ins.reset();
          ins.bind(1, avaliacao);
          ins.bind(2, seq);
          ins.bind(3, seq * 0.25);
          ins.exec();
        }
      db.exec("COMMIT");
    }
    QCOMPARE(IndicesPorAvaliacao(banco_), 0);
    QVERIFY(PlanoDaConsulta(banco_).contains("SCAN"));

    {
      TfrmDM dm(banco_);
      QVERIFY(dm.bancoDisponivel());
    }
    QCOMPARE(IndicesPorAvaliacao(banco_), 1);
    QVERIFY2(PlanoDaConsulta(banco_).contains("USING INDEX"), qPrintable(PlanoDaConsulta(banco_)));
    QCOMPARE(Contar(banco_, "AVALIACOESDADOS"), 500);
    // 0.25 × (1 + … + 250) per trial.
    QCOMPARE(Consultar(banco_, "select sum(Forca1N) from AVALIACOESDADOS").toDouble(),
             2 * 0.25 * 250 * 251 / 2);
    QCOMPARE(Contar(banco_, "AVALIACOES"), 2);
    // The table itself is as the earlier version wrote it.
    QCOMPARE(Consultar(banco_, "select sql from sqlite_master where name = 'AVALIACOESDADOS'")
                 .toString()
                 .contains("WITHOUT ROWID"),
             false);

    // Opening again adds nothing more.
    { TfrmDM dm(banco_); }
    QCOMPARE(Consultar(banco_, "select count(*) from pragma_index_list('AVALIACOESDADOS')"), 1);
  }

  void bancoNovoJaTemAChaveDasAmostras() {
    { TfrmDM dm(banco_); }
    QCOMPARE(IndicesPorAvaliacao(banco_), 1);
    QCOMPARE(Consultar(banco_,
                       "select count(*) from sqlite_master where type = 'index' and "
                       "sql is not null"),
             0);
  }

  void excluiSoAAtualComSuasAmostras_data() {
    QTest::addColumn<QList<qint64>>("sequencias");
    QTest::newRow("1 a 300") << DeUmA(300);
    QTest::newRow("uma amostra") << QList<qint64>{1};
    QTest::newRow("menos amostras que passos") << QList<qint64>{3, 4, 5};
    QTest::newRow("espacadas") << QList<qint64>{-40, 1, 1000, 1000000000000};
  }
  void excluiSoAAtualComSuasAmostras() {
    QFETCH(QList<qint64>, sequencias);
    {
      TfrmDM dm(banco_);
      for (qint64 avaliacao : {1, 2, 3, 4}) {
        const auto linhas = Amostras(avaliacao, avaliacao == 3 ? sequencias : DeUmA(120));
        QVERIFY(GravarAmostragem(dm, Cabecalho(avaliacao), linhas).ok);
      }
      QVERIFY(dm.qAvaliacoes().locate("Avaliacao", 3));
      QList<QPair<qint64, qint64>> passos;
      const ResultadoExclusao r = ExcluirAvaliacaoAtual(dm, [&](qint64 feitas, qint64 total) {
        passos.append({feitas, total});
      });
      QVERIFY2(r.ok, qPrintable(r.erro));
      QCOMPARE(passos.first(), qMakePair(qint64(0), qint64(sequencias.size())));
      QCOMPARE(passos.last(), qMakePair(qint64(sequencias.size()), qint64(sequencias.size())));
      for (int i = 1; i < passos.size(); ++i) QVERIFY(passos[i].first >= passos[i - 1].first);
      QCOMPARE(dm.qAvaliacoesDados().recordCount(), 0);
      QCOMPARE(dm.qAvaliacoes().recordCount(), 3);
      QCOMPARE(dm.qAvaliacoes().inteiro("Avaliacao"), 4);
    }
    // Read after the data module is gone: the deletion was committed.
    QCOMPARE(Contar(banco_, "AVALIACOES"), 3);
    QCOMPARE(Consultar(banco_, "select count(*) from AVALIACOES where Avaliacao = 3"), 0);
    QCOMPARE(Consultar(banco_, "select count(*) from AVALIACOESDADOS where Avaliacao = 3"), 0);
    for (qint64 outra : {1, 2, 4}) {
      const QString onde = QString(" from AVALIACOESDADOS where Avaliacao = %1").arg(outra);
      QCOMPARE(Consultar(banco_, "select count(*)" + onde), 120);
      QCOMPARE(Consultar(banco_, "select sum(SeqAmostra)" + onde), 120 * 121 / 2);
      QCOMPARE(Consultar(banco_, "select min(Forca1N)" + onde).toDouble(), 1000.0 * outra + 0.5);
    }
    TfrmDM reaberto(banco_);
    QCOMPARE(reaberto.qAvaliacoes().recordCount(), 3);
  }

  // A trial row that can no longer be deleted as it was read takes its samples' deletion back.
  void falhaNaLinhaDevolveAsAmostras() {
    TfrmDM dm(banco_);
    QVERIFY(GravarAmostragem(dm, Cabecalho(5), Amostras(5, DeUmA(50))).ok);
    dm.qAvaliacoes().last();
    // Renumbered behind the dataset's back: it still holds the row as 5.
    QVERIFY(dm.conexao().executar("UPDATE AVALIACOES SET Avaliacao = 6 WHERE Avaliacao = 5"));
    QVERIFY(dm.Commit());
    QVERIFY(!ExcluirAvaliacaoAtual(dm).ok);
    QCOMPARE(Consultar(banco_, "select count(*) from AVALIACOESDADOS where Avaliacao = 5"), 50);
  }

  // A trial read in two steps, as the browser shows its first screens before the rest: the first
  // rows, then every row once, in the order a whole read gives, and none of another trial.
  void leituraEmDuasEtapas() {
    TfrmDM dm(banco_);
    QVERIFY(GravarAmostragem(dm, Cabecalho(1), Amostras(1, DeUmA(300))).ok);
    QVERIFY(GravarAmostragem(dm, Cabecalho(2), Amostras(2, DeUmA(50))).ok);
    ConjuntoAmostras& amostras = dm.qAvaliacoesDados();
    amostras.close();
    amostras.definirParametro("AVALIACAO", 1);
    amostras.limitarProximaLeitura(10);
    QVERIFY(amostras.open());
    QCOMPARE(amostras.recordCount(), 10);
    QVERIFY(!amostras.leituraCompleta());
    QVERIFY(amostras.completarLeitura());
    QVERIFY(amostras.leituraCompleta());
    QCOMPARE(amostras.recordCount(), 300);
    for (int i = 0; i < 300; ++i) {
      QCOMPARE(amostras.amostra(i).SeqAmostra, qint64(i + 1));
      QCOMPARE(amostras.amostra(i).Avaliacao, qint64(1));
    }
    QVERIFY(amostras.completarLeitura());
    QCOMPARE(amostras.recordCount(), 300);
    // The limit serves one read only.
    QVERIFY(amostras.refresh());
    QCOMPARE(amostras.recordCount(), 300);
  }
};

BRIVANA_TEST_MAIN(TstExclusaoAvaliacao)
#include "tst_exclusaoavaliacao.moc"
