// What an export reads of a stored trial: the header with its looked-up names and the samples,
// from a database whose rows the test writes itself.
#include <QtTest>

#include <vector>

#include "core/records/ConjuntoAmostras.h"
#include "core/records/untDM.h"
#include "core/reports/AmostragemArmazenada.h"
#include "support/AmbienteDeTeste.h"
#include "support/ApoioBanco.h"

using ApoioBanco::Acrescentar;

class TstAmostragemArmazenada : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> pasta_;
  std::unique_ptr<TfrmDM> dm_;

 private slots:
  void init() {
    pasta_ = std::make_unique<QTemporaryDir>();
    dm_ = std::make_unique<TfrmDM>(pasta_->filePath("brivana.db"));
    QVERIFY(dm_->bancoDisponivel());
  }
  void cleanup() {
    dm_.reset();
    pasta_.reset();
  }

  // Every looked-up value from its own table; texts the lookup fields cut are cut to 20.
  void cabecalhoCompleto() {
    QVERIFY(Acrescentar(dm_->qAvaliados(), {{"Avaliado", 8},
                                            {"Nome", "MARIA EDUARDA DE ALBUQUERQUE"},
                                            {"Apelido", "Duda"},
                                            {"Altura", 1.7},
                                            {"Modalidade", "Atletismo"},
                                            {"Posicao", "Salto em altura"}}));
    QVERIFY(Acrescentar(dm_->qGrupos(), {{"Grupo", 2}, {"Nome", "SUB-17"}, {"Temporada", "2025"}}));
    QVERIFY(Acrescentar(dm_->qAvaliadores(), {{"Avaliador", 12}, {"Nome", "PEDRO"}}));
    QVERIFY(Acrescentar(dm_->qLaboratorio(), {{"Nome", "LAB"}}));
    QVERIFY(Acrescentar(dm_->qAvaliacoes(), {{"Avaliacao", 31},
                                             {"Avaliado", 8},
                                             {"Grupo", 2},
                                             {"Data", QDateTime(QDate(2025, 11, 2), QTime(8, 5))},
                                             {"Idade", 17},
                                             {"Sexo", "F"},
                                             {"Peso", 58.25},
                                             {"Avaliador", "12"},
                                             {"Exercicio", "SJ"},
                                             {"Observacao", "ok"},
                                             {"LateralP1", "Única"},
                                             {"LateralP2", "Inativa"}}));
    const CabecalhoAmostragem c = CabecalhoDaAvaliacaoAtual(dm_->qAvaliacoes());
    QCOMPARE(c.avaliacao, 31);
    QCOMPARE(
        QStringList({c.avaliado, c.apelido, c.modalidade, c.posicao, c.grupo, c.temporada, c.data,
                     c.sexo, c.exercicio, c.laboratorio, c.avaliador, c.observacao, c.lateralP1,
                     c.lateralP2}),
        QStringList({"MARIA EDUARDA DE ALB", "Duda", "Atletismo", "Salto em altura", "SUB-17",
                     "2025", "02/11/2025", "F", "SJ", "LAB", "PEDRO", "ok", "Única", "Inativa"}));
    QCOMPARE(c.idade, std::optional<qint64>(17));
    QCOMPARE(c.massa, std::optional<double>(58.25));
    QCOMPARE(c.altura, std::optional<double>(1.7));
  }

  // A trial row with nothing but its number and an unknown subject: no value is made up, the
  // numbers stay empty, and so does the laboratory of an empty laboratory table.
  void cabecalhoSemValores() {
    QVERIFY(Acrescentar(dm_->qAvaliacoes(), {{"Avaliacao", 4}, {"Avaliado", 99}}));
    const CabecalhoAmostragem c = CabecalhoDaAvaliacaoAtual(dm_->qAvaliacoes());
    QCOMPARE(c.avaliacao, 4);
    for (const QString& texto : {c.avaliado, c.apelido, c.modalidade, c.posicao, c.temporada,
                                 c.data, c.sexo, c.laboratorio, c.avaliador, c.lateralP1})
      QVERIFY2(texto.isEmpty(), qPrintable(texto));
    QVERIFY(!c.idade);
    QVERIFY(!c.massa);
    QVERIFY(!c.altura);
  }

  // Every sample of the asked trial in sample order, even when the dataset was left expecting a
  // limited read (as the browser leaves it), and the dataset back on its first row.
  void amostrasDaAvaliacao() {
    std::vector<RegistroAmostra> linhas;
    for (qint64 avaliacao : {1, 2})
      for (int i = 0; i < 700; ++i)
        linhas.push_back({.Avaliacao = avaliacao,
                          .SeqAmostra = i + 1,
                          .Tempo = i / 600.0,
                          .Forca1N = avaliacao * 1000.0 + i});
    ConjuntoAmostras& amostras = dm_->qAvaliacoesDados();
    QVERIFY(amostras.acrescentarLote(linhas));
    QVERIFY(dm_->Commit());
    amostras.limitarProximaLeitura(10);
    std::vector<RegistroAmostra> lidas;
    QVERIFY(LerAmostrasDaAvaliacao(amostras, 2, lidas).ok);
    QCOMPARE(lidas.size(), size_t(700));
    for (int i : {0, 499, 500, 699}) {
      QCOMPARE(lidas[i].Avaliacao, 2);
      QCOMPARE(lidas[i].SeqAmostra, i + 1);
      QCOMPARE(lidas[i].Forca1N, 2000.0 + i);
    }
    QCOMPARE(amostras.recNo(), 0);
    QCOMPARE(amostras.recordCount(), 700);
  }
};

BRIVANA_TEST_MAIN(TstAmostragemArmazenada)
#include "tst_amostragemarmazenada.moc"
