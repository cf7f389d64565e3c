// Storing a trial: the whole trial or none of it, whatever stops the save.
#include <QProcess>
#include <QtTest>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "support/AmbienteDeTeste.h"
#include "support/ApoioBanco.h"

namespace {

RegistroAvaliacao Cabecalho(qint64 numero) {
  RegistroAvaliacao a;
  a.Avaliacao = numero;
  a.Data = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
  a.Sexo = "M";
  a.Peso = 70;
  a.Avaliador = "0";
  a.LateralP1 = "Única";
  a.LateralP2 = "Inativa";
  return a;
}

std::vector<RegistroAmostra> Amostras(qint64 numero, int quantidade) {
  std::vector<RegistroAmostra> v(quantidade);
  for (int i = 0; i < quantidade; ++i) {
    v[i].Avaliacao = numero;
    v[i].SeqAmostra = i + 1;
    v[i].Tempo = (i + 1) / 600.0;
    v[i].Forca1N = 686.7 + i;
  }
  return v;
}

QString Banco() {
  return AmbienteDeTeste::pastaConfiguracao() + "brivana.db";
}

}  // namespace

class TstGravacao : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    AmbienteDeTeste::novaCasa();
    QDir().mkpath(AmbienteDeTeste::pastaConfiguracao());
  }

  void gravaEReleTudo() {
    {
      TfrmDM dm(Banco());
      const auto amostras = Amostras(1, 1000);
      const ResultadoGravacao r = GravarAmostragem(dm, Cabecalho(1), amostras);
      QVERIFY2(r.ok, qPrintable(r.erro));
    }
    TfrmDM outro(Banco());
    QCOMPARE(outro.qAvaliacoes().recordCount(), 1);
    QCOMPARE(outro.qAvaliacoes().texto("LateralP1"), QString("Única"));
    outro.qAvaliacoesDados().definirParametro("AVALIACAO", 1);
    QVERIFY(outro.qAvaliacoesDados().refresh());
    QCOMPARE(outro.qAvaliacoesDados().recordCount(), 1000);
    QCOMPARE(outro.qAvaliacoesDados().amostra(999).Forca1N, 686.7 + 999);
  }

  // Values that could not be derived are stored empty, never as a number.
  void semValorFicaVazio() {
    TfrmDM dm(Banco());
    auto amostras = Amostras(1, 3);
    for (auto& a : amostras) a.Velocidade = std::nan("");
    QVERIFY(GravarAmostragem(dm, Cabecalho(1), amostras).ok);
    QCOMPARE(ApoioBanco::Consultar(Banco(),
                                   "select count(*) from AVALIACOESDADOS where "
                                   "Velocidade is null")
                 .toInt(),
             3);
  }

  // The database cannot grow (a full disk): the error comes back, nothing is written, and once
  // there is room again the same trial is stored whole.
  void discoCheio() {
    TfrmDM dm(Banco());
    const auto amostras = Amostras(1, 20000);
    QVERIFY(dm.conexao().executar("PRAGMA max_page_count = 40"));
    const ResultadoGravacao cheio = GravarAmostragem(dm, Cabecalho(1), amostras);
    QVERIFY(!cheio.ok);
    QVERIFY2(cheio.erro.contains("full", Qt::CaseInsensitive), qPrintable(cheio.erro));
    QCOMPARE(dm.qAvaliacoes().recordCount(), 0);
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOESDADOS"), 0);
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOES"), 0);
    QVERIFY(dm.conexao().executar("PRAGMA max_page_count = 1073741823"));
    const ResultadoGravacao depois = GravarAmostragem(dm, Cabecalho(1), amostras);
    QVERIFY2(depois.ok, qPrintable(depois.erro));
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOESDADOS"), 20000);
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOES"), 1);
  }

  // A trial number already taken (the file changed under the program): nothing of the new trial
  // stays behind to mix with the stored one.
  void numeroRepetido() {
    TfrmDM dm(Banco());
    QVERIFY(GravarAmostragem(dm, Cabecalho(5), Amostras(5, 10)).ok);
    QVERIFY(!GravarAmostragem(dm, Cabecalho(5), Amostras(5, 20)).ok);
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOESDADOS"), 10);
    QVERIFY(dm.Commit());
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOESDADOS"), 10);
  }

  // The program killed in the middle of the save, or just before the trial row's commit, leaves
  // no part of the trial; killed after the save, the whole trial.
  void processoMortoDuranteAGravacao_data() {
    QTest::addColumn<int>("morrerApos");
    QTest::addColumn<int>("amostrasEsperadas");
    QTest::newRow("no meio das amostras") << 70000 << 0;
    QTest::newRow("antes da linha da amostragem") << 144000 << 0;
    QTest::newRow("depois de gravar") << -1 << 144000;
  }
  void processoMortoDuranteAGravacao() {
    QFETCH(int, morrerApos);
    QFETCH(int, amostrasEsperadas);
    { TfrmDM criar(Banco()); }
    QProcess filho;
    filho.start(QStringLiteral(GRAVAR_E_PARAR), {Banco(), QString::number(morrerApos)});
    QVERIFY(filho.waitForFinished(60000));
    QCOMPARE(filho.exitStatus(), QProcess::CrashExit);
    // The program's next start finds the interrupted transaction and rolls it back.
    TfrmDM depois(Banco());
    QVERIFY(depois.bancoDisponivel());
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOESDADOS"), amostrasEsperadas);
    QCOMPARE(ApoioBanco::Contar(Banco(), "AVALIACOES"), amostrasEsperadas ? 1 : 0);
  }
};

BRIVANA_TEST_MAIN(TstGravacao)
#include "tst_gravacao.moc"
