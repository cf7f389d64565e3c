// The results export read back by openpyxl and Python's csv module, over trials stored in a real
// database: a recorded countermovement jump with published results, a recorded two-platform drop
// jump, two hand-built jumps in one trial and a trial without a flight.
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <memory>

#include "AmostragensDeTeste.h"
#include "Gravacoes.h"
#include "SaltoSintetico.h"
#include "core/analysis/CasasDecimais.h"
#include "core/analysis/ExportacaoResultados.h"
#include "core/analysis/ResultadoAnalise.h"
#include "core/records/untDM.h"
#include "support/AmbienteDeTeste.h"
#include "support/LeitorIndependente.h"

namespace {

constexpr double kTaxa = 600.0;
const QString kNomeComSeparador = QStringLiteral("MARIA; \"SILVA\"");

RegistroAvaliacao avaliacao(qint64 numero, double massaKg, const QString& exercicio,
                            const QString& p1, const QString& p2) {
  RegistroAvaliacao a;
  a.Avaliacao = numero;
  a.Avaliado = 1;
  a.Grupo = 1;
  a.Data = QDateTime(QDate(2024, 3, int(numero) + 4), QTime(9, 30));
  a.Sexo = QStringLiteral("F");
  a.Peso = massaKg;
  a.Avaliador = QStringLiteral("0");
  a.Exercicio = exercicio;
  a.LateralP1 = p1;
  a.LateralP2 = p2;
  return a;
}

// The published recording F01_CTRL3 with its flight and landing appended.
ReferenciaPublicada f01() {
  for (const ReferenciaPublicada& r : referenciasPublicadas())
    if (r.nome == QLatin1String("F01_CTRL3")) return r;
  return {};
}

// A pt_BR number as the text file holds it: digits, a decimal comma, no thousands separator.
bool numeroComVirgula(const QString& campo, double& valor) {
  static const QRegularExpression forma(QStringLiteral("^-?\\d+(,\\d+)?$"));
  if (!forma.match(campo).hasMatch()) return false;
  valor = QString(campo).replace(',', '.').toDouble();
  return true;
}

}  // namespace

class TstResultados : public QObject {
  Q_OBJECT

  std::unique_ptr<TfrmDM> dm_;
  QJsonArray xlsx_;  // rows of the sheet
  QJsonArray csv_;   // rows of the text file
  QJsonObject lido_;

  // Column of a title in row 2 of the sheet, -1 when absent.
  int coluna(const QString& titulo) const {
    const QJsonArray t = xlsx_.at(1).toArray();
    for (int c = 0; c < t.size(); ++c)
      if (t.at(c).toString() == titulo) return c;
    return -1;
  }
  QJsonValue celula(int linhaDeDados, const QString& titulo) const {
    return xlsx_.at(2 + linhaDeDados).toArray().at(coluna(titulo));
  }
  double numero(int linhaDeDados, const QString& titulo) const {
    const QJsonValue v = celula(linhaDeDados, titulo);
    return v.isDouble() ? v.toDouble() : std::nan("");
  }

 private slots:
  void initTestCase() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QVERIFY(QDir().mkpath(AmbienteDeTeste::pastaConfiguracao()));
    dm_ = std::make_unique<TfrmDM>(AmbienteDeTeste::pastaConfiguracao() + "brivana.db");
    QVERIFY(dm_->bancoDisponivel());
    QVERIFY(cadastrarAvaliado(*dm_, 1, kNomeComSeparador));
    QVERIFY(cadastrarGrupo(*dm_, 1, "EQUIPE A", "2024"));

    const ReferenciaPublicada ref = f01();
    QVERIFY(!ref.nome.isEmpty());
    const std::vector<double> cmj = completarSalto(reamostrar(forcaCmj(ref.nome), 2000, kTaxa),
                                                   kTaxa, ref.pesoN, ref.velocidadeDecolagem);
    QVERIFY(gravarAmostragemDeTeste(
        *dm_, avaliacao(1, ref.pesoN / kGravidade, "CMJ", "Única", "Inativa"), cmj));

    const auto dj = forcasDuplas("Dual-DJ-Fz.txt");
    QVERIFY(gravarAmostragemDeTeste(*dm_, avaliacao(2, 0, "DJ", "Direita", "Esquerda"),
                                    reamostrar(dj[0], 1000, kTaxa),
                                    reamostrar(dj[1], 1000, kTaxa)));

    // Platform 1 under the left foot this time, with 45 % of the load.
    SaltoSintetico dois(700);
    dois.parado(600).contramovimento().parado(1200).contramovimento().parado(1200);
    const auto partes = dois.dividida(0.45);
    QVERIFY(gravarAmostragemDeTeste(*dm_, avaliacao(3, 0, "CMJ x2", "Esquerda", "Direita"),
                                    partes[0], partes[1]));

    SaltoSintetico semVoo(700);
    semVoo.parado(600).fase(0.5, 180).fase(1.5, 360).fase(0.5, 180).parado(600);
    QVERIFY(gravarAmostragemDeTeste(*dm_, avaliacao(4, 70.0, "Falhou", "Única", "Inativa"),
                                    semVoo.forca()));

    const QString pasta = AmbienteDeTeste::casa() + "/saida/";
    QVERIFY(QDir().mkpath(pasta));
    QList<int> passos;
    const Resultado r =
        exportarResultados(dm_->conexao(), {1, 2, 3, 4}, pasta + "r.xlsx", pasta + "r.csv",
                           [&](int feitas, int total) { passos << feitas << total; });
    QVERIFY2(r.ok, qPrintable(r.erro));
    QCOMPARE(passos.mid(passos.size() - 2), QList<int>({6, 6}));
    // Kept for a person to open in a spreadsheet program, as window pictures are.
    const QString capturas = qEnvironmentVariable("BRIVANA_CAPTURAS");
    for (const char* arquivo : {"r.xlsx", "r.csv"})
      if (!capturas.isEmpty()) {
        QFile::remove(capturas + "/resultados-" + arquivo);
        QVERIFY(QFile::copy(pasta + arquivo, capturas + "/resultados-" + arquivo));
      }
    QString erro;
    lido_ = LeitorIndependente::lerResultados(pasta + "r.xlsx", pasta + "r.csv", &erro);
    QVERIFY2(!lido_.isEmpty(), qPrintable(erro));
    xlsx_ = lido_["xlsx"].toObject()["linhas"].toArray();
    csv_ = lido_["csv"].toObject()["linhas"].toArray();
  }

  // What makes the file open right in a pt_BR spreadsheet program, and the method named in both.
  void formaDosArquivos() {
    const QJsonObject csv = lido_["csv"].toObject();
    QVERIFY(csv["bom"].toBool());
    QCOMPARE(csv["separador"].toString(), QString(";"));
    QCOMPARE(lido_["xlsx"].toObject()["planilhas"].toArray(), QJsonArray{"Resultados"});
    const auto linha = [](const QJsonArray& celulas) {
      QStringList textos;
      for (const QJsonValue& c : celulas) textos << c.toString();
      return textos.join(' ');
    };
    for (const QString& metodo : {linha(xlsx_.at(0).toArray()), linha(csv_.at(0).toArray())}) {
      QVERIFY2(metodo.contains(QString::fromUtf8(kNomeMetodoAnalise)), qPrintable(metodo));
      QVERIFY2(metodo.contains(QString::fromUtf8(kVersaoMetodoAnalise)), qPrintable(metodo));
    }
    QCOMPARE(csv_.at(1), xlsx_.at(1));
    const QJsonArray negrito = lido_["xlsx"].toObject()["titulosEmNegrito"].toArray();
    QVERIFY(!negrito.isEmpty() && !negrito.contains(false));
    // One row per jump: one each in trials 1, 2 and 4 (none found), two in trial 3.
    QCOMPARE(xlsx_.size(), 2 + 5);
    QCOMPARE(csv_.size(), 2 + 5);
  }

  void cabecalhoDeCadaAmostragem_data() {
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("amostragem");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("exercicio");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QVariant>("salto");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("CMJ gravado") << 0 << 1 << "05/03/2024"
                                 << "CMJ"
                                 << "Única"
                                 << "Inativa" << QVariant(1) << "Salto com contramovimento (CMJ)";
    QTest::newRow("DJ gravado") << 1 << 2 << "06/03/2024"
                                << "DJ"
                                << "Direita"
                                << "Esquerda" << QVariant(1) << "Salto em profundidade (DJ)";
    QTest::newRow("primeiro de dois")
        << 2 << 3 << "07/03/2024"
        << "CMJ x2"
        << "Esquerda"
        << "Direita" << QVariant(1) << "Salto com contramovimento (CMJ)";
    QTest::newRow("segundo de dois")
        << 3 << 3 << "07/03/2024"
        << "CMJ x2"
        << "Esquerda"
        << "Direita" << QVariant(2) << "Salto com contramovimento (CMJ)";
    QTest::newRow("sem voo") << 4 << 4 << "08/03/2024"
                             << "Falhou"
                             << "Única"
                             << "Inativa" << QVariant() << "";
  }

  // The trial's header on each of its rows, the same in both files; text with ';' and quotes
  // comes back whole from the text file.
  void cabecalhoDeCadaAmostragem() {
    QFETCH(int, linha);
    QFETCH(int, amostragem);
    QFETCH(QString, data);
    QFETCH(QString, exercicio);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QVariant, salto);
    QFETCH(QString, tipo);
    QCOMPARE(celula(linha, "Amostragem").toInt(), amostragem);
    QCOMPARE(celula(linha, "Avaliado").toString(), kNomeComSeparador);
    QCOMPARE(celula(linha, "Grupo").toString(), QString("EQUIPE A"));
    QCOMPARE(celula(linha, "Temporada").toString(), QString("2024"));
    QCOMPARE(celula(linha, "Data").toString(), data);
    QCOMPARE(celula(linha, "Exercício").toString(), exercicio);
    QCOMPARE(celula(linha, "Lateral P1").toString(), p1);
    QCOMPARE(celula(linha, "Lateral P2").toString(), p2);
    QCOMPARE(celula(linha, "Salto").toVariant().toInt(), salto.toInt());
    QCOMPARE(celula(linha, "Salto").isNull(), salto.isNull());
    QCOMPARE(celula(linha, "Tipo").toString(), tipo);

    const QJsonArray texto = csv_.at(2 + linha).toArray();
    QCOMPARE(texto.at(coluna("Avaliado")).toString(), kNomeComSeparador);
    QCOMPARE(texto.at(coluna("Data")).toString(), data);
    QCOMPARE(texto.at(coluna("Amostragem")).toString(), QString::number(amostragem));
  }

  // Every number of the text file is the sheet's number with a decimal comma, rounded to the
  // decimals the sheet's column shows; empty where the sheet is empty.
  void numerosIguaisNosDoisArquivos() {
    const QJsonArray formatos = lido_["xlsx"].toObject()["formatos"].toArray();
    int comparados = 0;
    for (int l = 2; l < xlsx_.size(); ++l) {
      const QJsonArray planilha = xlsx_.at(l).toArray();
      const QJsonArray texto = csv_.at(l).toArray();
      QCOMPARE(texto.size(), planilha.size());
      for (int c = 0; c < planilha.size(); ++c) {
        const QJsonValue v = planilha.at(c);
        const QString campo = texto.at(c).toString();
        if (v.isNull()) {
          QCOMPARE(campo, QString());
        } else if (v.isDouble()) {
          double lido = 0;
          QVERIFY2(numeroComVirgula(campo, lido), qPrintable(campo));
          const QString formato = formatos.at(l).toArray().at(c).toString();
          const int casas =
              formato.contains('.') ? int(formato.size() - formato.indexOf('.') - 1) : 0;
          if (formato == QLatin1String("General")) continue;
          QVERIFY2(std::abs(lido - v.toDouble()) <= 0.5 * std::pow(10, -casas) + 1e-9,
                   qPrintable(QString("%1 / %2").arg(campo).arg(v.toDouble())));
          ++comparados;
        } else {
          QCOMPARE(campo, v.toString());
        }
      }
    }
    QVERIFY(comparados > 50);
    const int velocidade = coluna("Velocidade de decolagem (m/s)");
    QCOMPARE(formatos.at(2).toArray().at(velocidade).toString(), QString("0.000"));
  }

  // The recorded countermovement jump against its published results (take-off velocity within
  // 0.015 m/s, height within 1.5 cm); the recorded drop jump against its notes (663 N).
  void valoresDasGravacoes() {
    const ReferenciaPublicada ref = f01();
    QVERIFY(std::abs(numero(0, "Velocidade de decolagem (m/s)") - ref.velocidadeDecolagem) <=
            0.015);
    QVERIFY(std::abs(numero(0, "Altura pela velocidade de decolagem (cm)") - ref.altura * 100) <=
            1.5);
    QVERIFY(std::abs(numero(0, "Massa corporal (kg)") - ref.pesoN / kGravidade) <= 0.05);
    QCOMPARE(coluna("Força máxima (N) - Única"), -1);

    QVERIFY(std::abs(numero(1, "Peso corporal (N)") - 663) <= 7);
    const double contato = numero(1, "Tempo de contato (s)");
    QVERIFY(contato > 0.15 && contato < 0.5);
    for (const char* lado : {" - Direita", " - Esquerda"})
      QVERIFY(numero(1, QString("Força máxima na propulsão (N)") + lado) > 300);
    QVERIFY(std::isfinite(numero(1, "Força máxima na propulsão - Assimetria (%)")));
    // A countermovement jump has no contact time.
    QVERIFY(celula(0, "Tempo de contato (s)").isNull());
  }

  // Sides are columns by their name, not by platform number: trial 3 has the left foot on
  // platform 1 with 45 % of a load of 700 N that peaks at 2.2 body weights.
  void ladosPeloNome() {
    for (int linha : {2, 3}) {
      QVERIFY(std::abs(numero(linha, "Velocidade de decolagem (m/s)") - Cmj::kVelocidade) <= 0.01);
      QVERIFY(std::abs(numero(linha, "Força máxima (N) - Esquerda") - 0.45 * 2.2 * 700) <= 10);
      QVERIFY(std::abs(numero(linha, "Força máxima (N) - Direita") - 0.55 * 2.2 * 700) <= 10);
      QVERIFY(std::abs(numero(linha, "Força máxima - Assimetria (%)") - 10) <= 0.5);
    }
  }

  void amostragemSemSalto() {
    const QString avisos = celula(4, "Avisos").toString();
    QVERIFY2(avisos.contains("Nenhum salto encontrado"), qPrintable(avisos));
    QVERIFY2(avisos.contains("Voo não encontrado"), qPrintable(avisos));
    QVERIFY(std::isnan(numero(4, "Velocidade de decolagem (m/s)")));
  }

  // Numbers as a pt_BR reader expects them; a balanced asymmetry reads 0,0 whatever the side of
  // zero it was computed on.
  void numerosComCasas_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero negativo") << -0.0 << 1 << "0,0";
    QTest::newRow("quase zero abaixo") << -0.04 << 1 << "0,0";
    QTest::newRow("quase zero acima") << 0.04 << 1 << "0,0";
    QTest::newRow("negativo") << -0.06 << 1 << "-0,1";
    QTest::newRow("sem casas") << -0.4 << 0 << "0";
    QTest::newRow("milhares") << -1234.567 << 2 << "-1234,57";
  }
  void numerosComCasas() {
    QFETCH(double, valor);
    QFETCH(int, casas);
    QFETCH(QString, texto);
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    QCOMPARE(textoComCasas(valor, casas, local), texto);
  }

  void falhas_data() {
    QTest::addColumn<QList<qint64>>("avaliacoes");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<QString>("trecho");
    QTest::newRow("amostragem excluída") << QList<qint64>{1, 99} << "/saida/"
                                         << "99";
    QTest::newRow("pasta inexistente") << QList<qint64>{1} << "/nao/existe/"
                                       << "r2.";
  }

  // A failure tells why, and leaves neither file behind.
  void falhas() {
    QFETCH(QList<qint64>, avaliacoes);
    QFETCH(QString, pasta);
    QFETCH(QString, trecho);
    const QString base = AmbienteDeTeste::casa() + pasta + "r2";
    const Resultado r =
        exportarResultados(dm_->conexao(), avaliacoes, base + ".xlsx", base + ".csv");
    QVERIFY(!r.ok);
    QVERIFY2(r.erro.contains(trecho), qPrintable(r.erro));
    QVERIFY(!QFile::exists(base + ".xlsx"));
    QVERIFY(!QFile::exists(base + ".csv"));
  }
};

BRIVANA_TEST_MAIN(TstResultados)
#include "tst_resultados.moc"
