/*
 * Drives the export in three steps. AbrirPastaDestino opens a blank workbook when the template
 * path is empty, naming its sheet after the trial, or a template at a given sheet index.
 * EscreverPlanilhaAmostragem writes the header rows, then one row per sample from row 8, reporting
 * progress as it goes. SalvarPastaDestino saves workbook 1. The saved file is read back by
 * LeitorIndependente and compared cell by cell with the header of cabecalhoDeExemplo and the
 * samples of amostras. Side names, file and sheet names, template lookups and a conversion by
 * soffice are checked as well.
 */
#include <QtTest>

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <bit>
#include <vector>

#include "core/reports/LateralDoTexto.h"
#include "core/reports/ModelosPlanilha.h"
#include "core/reports/MotorPlanilhas.h"
#include "core/reports/PlanilhaAmostragem.h"
#include "support/LeitorIndependente.h"

namespace {

// The only sheet of a blank-workbook export for trial 12, named as nomePlanilhaAmostragem(12)
// gives.
const QString kPlanilhaEmBranco = QStringLiteral("Amostragem 12");

// Every header field is filled, with accents, and with XML-special characters in observacao.
// lateralP1 and lateralP2 supply the sides that end up as Direita and Esquerda in C5 and D5.
CabecalhoAmostragem cabecalhoDeExemplo() {
  CabecalhoAmostragem c;
  c.avaliacao = 12;
  c.avaliado = QStringLiteral("JOÃO DA SILVA");
  c.apelido = QStringLiteral("Joãozinho");
  c.modalidade = QStringLiteral("Voleibol");
  c.posicao = QStringLiteral("Levantador");
  c.grupo = QStringLiteral("INDIVIDUAL");
  c.temporada = QStringLiteral("2026");
  c.data = QStringLiteral("13/12/2026");
  c.idade = 23;
  c.sexo = QStringLiteral("M");
  c.massa = 78.45;
  c.altura = 1.83;
  c.exercicio = QStringLiteral("Salto com contramovimento");
  c.laboratorio = QStringLiteral("Laboratório de Biomecânica");
  c.avaliador = QStringLiteral("Ana Souza");
  c.observacao = QStringLiteral("Sem <queixas> & \"ok\"");
  c.lateralP1 = QStringLiteral("Plataforma Direita");
  c.lateralP2 = QStringLiteral("Esquerda");
  return c;
}

// Every column of a sample gets its own value, so a column in the wrong place shows.
std::vector<RegistroAmostra> amostras(int n, double deslocamento = 0) {
  std::vector<RegistroAmostra> lista(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    RegistroAmostra& a = lista[static_cast<size_t>(i)];
    // k runs from 1, and each field adds k / 7 to its own base. That gives values with long binary
    // fractions for the bit checks, and a column shifted onto another shows a different hundred.
    // For i = 0, Forca1N is 100 + 1/7 and Forca2N is 200 + 1/7. deslocamento moves every value, so
    // two exports differ.
    const double k = i + 1 + deslocamento;
    a = {.Avaliacao = 12,
         .SeqAmostra = i + 1,
         .Tempo = i / 600.0,
         .Forca1N = 100 + k / 7,
         .Forca2N = 200 + k / 7,
         .Forca3N = 400 + k / 7,
         .ForcaKGF = 300 + k / 7,
         .ForcaResultante = 500 + k / 7,
         .Aceleracao = 600 + k / 7,
         .Velocidade = 700 + k / 7,
         .PosicaoM = 800 + k / 7,
         .PosicaoCM = 900 + k / 7,
         .PotenciaW = 1000 + k / 7,
         .Gravidade = 1100 + k / 7};
  }
  return lista;
}

// The sheet's columns A to M and the sample field each one shows.
double campo(const RegistroAmostra& a, char coluna) {
  // Columns E and F show ForcaKGF then Forca3N, the reverse of the record's field order. Column A
  // is not handled here: any letter outside B to L falls to Gravidade, which is right only for M.
  switch (coluna) {
    case 'B':
      return a.Tempo;
    case 'C':
      return a.Forca1N;
    case 'D':
      return a.Forca2N;
    case 'E':
      return a.ForcaKGF;
    case 'F':
      return a.Forca3N;
    case 'G':
      return a.ForcaResultante;
    case 'H':
      return a.Aceleracao;
    case 'I':
      return a.Velocidade;
    case 'J':
      return a.PosicaoM;
    case 'K':
      return a.PosicaoCM;
    case 'L':
      return a.PotenciaW;
    default:
      return a.Gravidade;
  }
}

// One expected header cell. valor is the reader's text form, and tipo is compared with the type
// name the reader gives.
struct Esperada {
  const char* ref;
  const char* tipo;  // "texto", "inteiro", "real" or "vazio"
  QString valor;
};

// Rows 1 to 7 of the trial sheet for cabecalhoDeExemplo(), cell by cell; every other cell of
// A1:T7 is empty.
const QList<Esperada>& cabecalhoEsperado() {
  // Built once, on the first call. Row 1 leaves H to J and T empty, and rows 2, 4 and 7 are empty
  // throughout. A3 and L3 are integers; N3 and O3 are reals, given in their decimal text.
  static const QList<Esperada> celulas = {
      {"A1", "texto", "Amostragem"},
      {"B1", "texto", "Avaliado"},
      {"C1", "texto", "Apelido"},
      {"D1", "texto", "Modalidade"},
      {"E1", "texto", "Posição"},
      {"F1", "texto", "Grupo"},
      {"G1", "texto", "Temporada"},
      {"K1", "texto", "Data"},
      {"L1", "texto", "Idade"},
      {"M1", "texto", "Sexo"},
      {"N1", "texto", "Massa Corporal (Kg)"},
      {"O1", "texto", "Altura (m)"},
      {"P1", "texto", "Exercício"},
      {"Q1", "texto", "Laboratório"},
      {"R1", "texto", "Avaliador"},
      {"S1", "texto", "Observações"},
      {"A3", "inteiro", "12"},
      {"B3", "texto", "JOÃO DA SILVA"},
      {"C3", "texto", "Joãozinho"},
      {"D3", "texto", "Voleibol"},
      {"E3", "texto", "Levantador"},
      {"F3", "texto", "INDIVIDUAL"},
      {"G3", "texto", "2026"},
      {"K3", "texto", "13/12/2026"},
      {"L3", "inteiro", "23"},
      {"M3", "texto", "M"},
      {"N3", "real", "78.45"},
      {"O3", "real", "1.83"},
      {"P3", "texto", "Salto com contramovimento"},
      {"Q3", "texto", "Laboratório de Biomecânica"},
      {"R3", "texto", "Ana Souza"},
      {"S3", "texto", "Sem <queixas> & \"ok\""},
      {"A5", "texto", "Amostra"},
      {"B5", "texto", "Tempo"},
      {"C5", "texto", "Força 1 / Direita"},
      {"D5", "texto", "Força 2 / Esquerda"},
      {"E5", "texto", "Força"},
      {"F5", "texto", "Força"},
      {"G5", "texto", "Força Resultante"},
      {"H5", "texto", "Aceleração"},
      {"I5", "texto", "Velocidade"},
      {"J5", "texto", "Posição"},
      {"K5", "texto", "Posição"},
      {"L5", "texto", "Potência"},
      {"M5", "texto", "Gravidade"},
      {"B6", "texto", "(s)"},
      {"C6", "texto", "(N)"},
      {"D6", "texto", "(N)"},
      {"E6", "texto", "(kgf)"},
      {"F6", "texto", "(N)"},
      {"G6", "texto", "(N)"},
      {"H6", "texto", "(m/s^2)"},
      {"I6", "texto", "(m/s)"},
      {"J6", "texto", "(m)"},
      {"K6", "texto", "(cm)"},
      {"L6", "texto", "(W)"},
      {"M6", "texto", "(g)"},
  };
  return celulas;
}

// Only single-letter columns: ref('B', 8) gives B8.
QString ref(char coluna, int linha) {
  return QStringLiteral("%1%2").arg(QChar::fromLatin1(coluna)).arg(linha);
}

}  // namespace

// The trial sheet as the exports write it, into a blank workbook or a template, read back by an
// independent reader; and the template folder's lookups.
class TestePlanilhaAmostragem : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir pasta_;

  // Returns an empty object on any failure, which callers test with isEmpty. The blank workbook
  // (empty template, index 0) is opened for trial 12. Each progress position is appended to
  // posicoes when it is given, and linhaFinal receives the row the writer reports after the
  // samples.
  QJsonObject exportar(const QString& arquivo, int n, std::vector<int>* posicoes = nullptr,
                       int* linhaFinal = nullptr) {
    MotorPlanilhas motor;
    if (!AbrirPastaDestino(motor, {}, 0, 12).ok) return {};
    const auto lista = amostras(n);
    const ResultadoPlanilha r =
        EscreverPlanilhaAmostragem(motor, cabecalhoDeExemplo(), lista, [posicoes](int p) {
          if (posicoes) posicoes->push_back(p);
        });
    // Workbook 1 is the one AbrirPastaDestino opened, the only one in this engine.
    if (!r.ok || !SalvarPastaDestino(motor, 1, arquivo).ok) return {};
    if (linhaFinal) *linhaFinal = r.linhaFinal;
    return LeitorIndependente::ler(arquivo);
  }

 private slots:
  void initTestCase() { QVERIFY(pasta_.isValid()); }

  void ladoDoTexto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("lado");
    QTest::newRow("vazio") << ""
                           << "";
    QTest::newRow("direita") << "Plataforma Direita"
                             << "Direita";
    QTest::newRow("as duas: direita primeiro") << "Esquerda / Direita"
                                               << "Direita";
    QTest::newRow("esquerda") << "Esquerda"
                              << "Esquerda";
    QTest::newRow("única") << "Única"
                           << "Única";
    QTest::newRow("inativa") << "P2 Inativa"
                             << "Inativa";
    // The match is exact in case and accents, so DIREITA and Unica give empty text. When both
    // sides appear, Direita is returned.
    QTest::newRow("maiúsculas diferentes") << "DIREITA"
                                           << "";
    QTest::newRow("sem acento") << "Unica"
                                << "";
  }

  void ladoDoTexto() {
    QFETCH(QString, texto);
    QFETCH(QString, lado);
    QCOMPARE(LateralDoTexto(texto), lado);
  }

  void nomesDeArquivoEPlanilha_data() {
    QTest::addColumn<qint64>("avaliacao");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("planilha");
    QTest::newRow("12") << qint64(12) << "Brivana-Amostragem12.xlsx"
                        << "Amostragem 12";
    QTest::newRow("7") << qint64(7) << "Brivana-Amostragem7.xlsx"
                       << "Amostragem 7";
    // Numbers go into names as plain digits, with no thousands separator.
    QTest::newRow("sem milhar") << qint64(1234567) << "Brivana-Amostragem1234567.xlsx"
                                << "Amostragem 1234567";
  }

  void nomesDeArquivoEPlanilha() {
    QFETCH(qint64, avaliacao);
    QFETCH(QString, arquivo);
    QFETCH(QString, planilha);
    QCOMPARE(nomeArquivoAmostragem(avaliacao), arquivo);
    QCOMPARE(nomePlanilhaAmostragem(avaliacao), planilha);
  }

  void planilhaEmBranco_data() {
    QTest::addColumn<int>("n");
    // Counts sit on either side of 100 rows, and 0 checks a sheet that has only the header.
    QTest::newRow("sem amostras") << 0;
    QTest::newRow("um bloco exato") << 100;
    QTest::newRow("bloco de uma linha a mais") << 101;
    QTest::newRow("três blocos") << 250;
  }

  void planilhaEmBranco() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QFETCH(int, n);
    std::vector<int> posicoes;
    int r = 0;
    const QString arquivo = pasta_.filePath(QStringLiteral("branco%1.xlsx").arg(n));
    const QJsonObject lida = exportar(arquivo, n, &posicoes, &r);
    QVERIFY(!lida.isEmpty());
    QCOMPARE(lida["planilhas"].toArray(), QJsonArray{kPlanilhaEmBranco});
    QCOMPARE(lida["selecionadas"].toArray(), QJsonArray{kPlanilhaEmBranco});
    // Samples start at row 8, and the writer's final row is the one just past them: 8 + n, so 8
    // when there are no samples.
    QCOMPARE(r, 8 + n);

    // Progress: 5, 10, 15, 20, one step per sample, then five at once to n + 25.
    std::vector<int> esperadas = {5, 10, 15, 20};
    // For n = 2 the positions are 5, 10, 15, 20, 21, 22 and 27.
    for (int i = 1; i <= n; ++i) esperadas.push_back(20 + i);
    esperadas.push_back(n + 25);
    QCOMPARE(posicoes, esperadas);

    const QJsonObject celulas = lida["celulas"].toObject()[kPlanilhaEmBranco].toObject();
    // Every cell of A1:T7 is checked; a cell absent from cabecalhoEsperado must be empty.
    for (int linha = 1; linha <= 7; ++linha) {
      for (char coluna = 'A'; coluna <= 'T'; ++coluna) {
        const QString onde = ref(coluna, linha);
        const QJsonObject c = celulas[onde].toObject();
        QString tipo = QStringLiteral("vazio");
        QString valor;
        for (const Esperada& e : cabecalhoEsperado())
          if (onde == QLatin1String(e.ref)) {
            tipo = QLatin1String(e.tipo);
            valor = e.valor;
          }
        const QString lido = c.isEmpty() ? QStringLiteral("vazio") : c["tipo"].toString();
        QVERIFY2(lido == tipo, qPrintable(onde + ": " + lido));
        QCOMPARE(c["valor"].toString(), valor);
        // Traced for a few cells: K1 is in a titles row and the wide band, so it is rotated 90,
        // centered and bold. K3 is centered but not bold. E5 is rotated, centered and bold. N5 is
        // none of these, being right of M. coluna <= 'T' always holds in this loop, so faixaLarga
        // means rows 1 to 3.
        const bool linhaDeTitulos = linha == 1 || linha == 5;
        const bool faixaLarga = coluna <= 'T' && linha <= 3;
        const bool faixaAmostras = coluna <= 'M' && (linha == 5 || linha == 6);
        QVERIFY2(
            c["rotacao"].toInt() == ((linhaDeTitulos && (faixaLarga || faixaAmostras)) ? 90 : 0),
            qPrintable(onde));
        QVERIFY2(c["horizontal"].toString() == ((faixaLarga || faixaAmostras) ? "center" : ""),
                 qPrintable(onde));
        QVERIFY2(c["negrito"].toBool() == ((linha <= 2 && faixaLarga) || faixaAmostras),
                 qPrintable(onde));
        QVERIFY2(c["formato"].toString() == "" || c["formato"].toString() == "General",
                 qPrintable(onde));
      }
    }

    const auto lista = amostras(n);
    // Indices 0, 98, 99 and 100 sit around the 100-row mark, and n - 1 is the last sample. Any
    // index outside 0 to n - 1 is skipped, so n = 0 checks no rows, and a repeated index is simply
    // checked twice.
    QList<int> indices = {0, 98, 99, 100, n - 1};
    for (const int i : indices) {
      if (i < 0 || i >= n) continue;
      const int linha = 8 + i;
      const QJsonObject a = celulas[ref('A', linha)].toObject();
      QCOMPARE(a["tipo"].toString(), QStringLiteral("inteiro"));
      QCOMPARE(a["valor"].toString().toLongLong(), lista[static_cast<size_t>(i)].SeqAmostra);
      QCOMPARE(a["formato"].toString(), QStringLiteral("General"));
      // Every value must come back bit for bit. Column B, the time, carries a five-decimal format
      // and every other column a thousands format, both in invariant form.
      for (char coluna = 'B'; coluna <= 'M'; ++coluna) {
        const QJsonObject c = celulas[ref(coluna, linha)].toObject();
        QVERIFY2(c["tipo"].toString() == "real", qPrintable(ref(coluna, linha)));
        QCOMPARE(c["bits"].toString().toULongLong(),
                 std::bit_cast<quint64>(campo(lista[static_cast<size_t>(i)], coluna)));
        QCOMPARE(c["formato"].toString(),
                 coluna == 'B' ? QStringLiteral("##0.00000") : QStringLiteral("#,##0.00"));
      }
    }
    // Row r holds no value but carries the formats; nothing below it.
    QVERIFY(!celulas.contains(ref('A', r)));
    // For 250 samples, r is 258: B258 to M258 carry formats with no value, and row 259 holds
    // nothing.
    for (char coluna = 'B'; coluna <= 'M'; ++coluna) {
      const QJsonObject c = celulas[ref(coluna, r)].toObject();
      QCOMPARE(c["tipo"].toString(), QStringLiteral("vazio"));
      QCOMPARE(c["formato"].toString(),
               coluna == 'B' ? QStringLiteral("##0.00000") : QStringLiteral("#,##0.00"));
      QVERIFY(!celulas.contains(ref(coluna, r + 1)));
    }

    // Columns A to M fitted to what they show: at least the longest upright text, while a
    // label running upwards does not widen its column. N to T keep the default width.
    const QJsonObject larguras = lida["larguras"].toObject()[kPlanilhaEmBranco].toObject();
    for (char coluna = 'A'; coluna <= 'M'; ++coluna)
      QVERIFY2(larguras.contains(QString(QChar::fromLatin1(coluna))), &coluna);
    QVERIFY(!larguras.contains("N"));
    // B must be at least as wide as the 13 characters of the name in B3. G stays narrower than the
    // 16 characters of its label, which runs upward in G5.
    QVERIFY(larguras["B"].toDouble() >= QStringLiteral("JOÃO DA SILVA").size());
    QVERIFY(larguras["G"].toDouble() < QStringLiteral("Força Resultante").size());
    // The upward labels make their rows tall enough to be read whole.
    const QJsonObject alturas = lida["alturas"].toObject()[kPlanilhaEmBranco].toObject();
    // 19 and 18 are the lengths of the longest labels in rows 1 and 5, Massa Corporal (Kg) and
    // Força 2 / Esquerda. Each of those rows must be at least five times that tall.
    QVERIFY(alturas["1"].toDouble() >= 19 * 5.0);
    QVERIFY(alturas["5"].toDouble() >= 18 * 5.0);
  }

  void ladoVazioDeixaOBrancoFinal() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    MotorPlanilhas motor;
    // Trial 3, so the sheet is Amostragem 3; the header is then written with no samples.
    QVERIFY(AbrirPastaDestino(motor, {}, 0, 3).ok);
    CabecalhoAmostragem c = cabecalhoDeExemplo();
    c.lateralP1.clear();
    c.lateralP2 = QStringLiteral("direita minúscula");
    QVERIFY(EscreverPlanilhaAmostragem(motor, c, {}).ok);
    const QString arquivo = pasta_.filePath("lados.xlsx");
    QVERIFY(SalvarPastaDestino(motor, 1, arquivo).ok);
    const QJsonObject celulas =
        LeitorIndependente::ler(arquivo)["celulas"].toObject()["Amostragem 3"].toObject();
    // An empty side leaves Força 1 / with its trailing blank. A lowercase direita is not
    // recognised, so the second label ends the same way.
    QCOMPARE(celulas["C5"].toObject()["valor"].toString(), QStringLiteral("Força 1 / "));
    QCOMPARE(celulas["D5"].toObject()["valor"].toString(), QStringLiteral("Força 2 / "));
  }

  void exportarDuasVezesSubstitui() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QTemporaryDir destino;
    const QString arquivo = destino.filePath(nomeArquivoAmostragem(7));
    // A fresh engine on each pass writes five samples to the same path, the second pass with every
    // value shifted by 1000.
    for (const double deslocamento : {0.0, 1000.0}) {
      MotorPlanilhas motor;
      QVERIFY(AbrirPastaDestino(motor, {}, 0, 7).ok);
      CabecalhoAmostragem c = cabecalhoDeExemplo();
      c.avaliacao = 7;
      QVERIFY(EscreverPlanilhaAmostragem(motor, c, amostras(5, deslocamento)).ok);
      QVERIFY(SalvarPastaDestino(motor, 1, arquivo).ok);
    }
    const QJsonObject celulas =
        LeitorIndependente::ler(arquivo)["celulas"].toObject()["Amostragem 7"].toObject();
    // G8 holds the first sample's resultant force from the second pass. The listing shows the
    // earlier file replaced, with nothing left beside it.
    QCOMPARE(celulas["G8"].toObject()["bits"].toString().toULongLong(),
             std::bit_cast<quint64>(amostras(5, 1000.0)[0].ForcaResultante));
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Brivana-Amostragem7.xlsx"});
  }

  void entradaDeDados_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("encontrada");
    QTest::newRow("como escrito") << "Entrada de Dados" << true;
    QTest::newRow("maiúsculas") << "ENTRADA DE DADOS" << true;
    QTest::newRow("minúsculas") << "entrada de dados" << true;
    // Only letter case is ignored: a trailing blank or a doubled blank makes the name differ.
    QTest::newRow("branco no fim") << "Entrada de Dados " << false;
    QTest::newRow("dois brancos") << "Entrada  de Dados" << false;
    QTest::newRow("outro nome") << "Dados" << false;
  }

  void entradaDeDados() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QFETCH(QString, nome);
    QFETCH(bool, encontrada);
    const QString modelo = pasta_.filePath("procura.xltx");
    QVERIFY(LeitorIndependente::fazerModelo(modelo, nome, "xltx"));
    MotorPlanilhas motor;
    // The lookup opens the template only to search it: afterwards no workbook is open and alerts
    // are off. The named sheet is second in the template, so a match gives index 2 and a miss
    // gives 0.
    const EntradaDeDados e = LocalizarEntradaDeDados(motor, modelo);
    QVERIFY(e.erro.isEmpty());
    QCOMPARE(e.encontrada, encontrada);
    QCOMPARE(e.indice, encontrada ? 2 : 0);
    QCOMPARE(motor.quantidadePastas(), 0);
    QVERIFY(!motor.exibirAlertas());
  }

  void modeloGuardaTudoQueTinha_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tipoDaPasta");
    // The template type decides the content type of the workbook part in the saved file: the plain
    // workbook form for xltx, the macro-enabled form for xltm.
    QTest::newRow("xltx")
        << "xltx"
        << "Entrada de Dados"
        << "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
    QTest::newRow("xltm com macros") << "xltm"
                                     << "ENTRADA DE DADOS"
                                     << "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
  }

  void modeloGuardaTudoQueTinha() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, tipoDaPasta);
    const QString modelo = pasta_.filePath("Modelo." + tipo);
    QVERIFY(LeitorIndependente::fazerModelo(modelo, nome, tipo));
    const QJsonObject original = LeitorIndependente::ler(modelo);

    MotorPlanilhas motor;
    const EntradaDeDados e = LocalizarEntradaDeDados(motor, modelo);
    QVERIFY(e.encontrada);
    QVERIFY(AbrirPastaDestino(motor, modelo, e.indice, 12).ok);
    // Calculation is manual while the template is being written, and saving sets it back to
    // automatic.
    QCOMPARE(motor.calculo(), ModoCalculo::Manual);
    const auto lista = amostras(101);
    const ResultadoPlanilha r = EscreverPlanilhaAmostragem(motor, cabecalhoDeExemplo(), lista);
    QVERIFY(r.ok);
    const QString arquivo = pasta_.filePath(nomeArquivoAmostragem(12));
    QVERIFY(SalvarPastaDestino(motor, 1, arquivo).ok);
    QCOMPARE(motor.calculo(), ModoCalculo::Automatico);

    QString erro;
    const QJsonObject lida = LeitorIndependente::ler(arquivo, &erro);
    QVERIFY2(!lida.isEmpty(), qPrintable(erro));
    QCOMPARE(lida["planilhas"].toArray(), (QJsonArray{"Capa", nome, "Cálculos"}));
    // It opens on the data-entry sheet, the only tab selected.
    QCOMPARE(lida["ativa"].toString(), nome);
    QCOMPARE(lida["selecionadas"].toArray(), QJsonArray{nome});
    const QJsonObject entrada = lida["celulas"].toObject()[nome].toObject();
    // Our cells over theirs; the whole of A1:T6 written, empties included.
    QCOMPARE(entrada["A1"].toObject()["valor"].toString(), QStringLiteral("Amostragem"));
    QCOMPARE(entrada["H1"].toObject()["tipo"].toString(), QStringLiteral("vazio"));
    QVERIFY(!entrada.contains("T4"));
    // B8 and M108 are the first and last of 101 samples, rows 8 and 8 + 100.
    QCOMPARE(entrada["B8"].toObject()["bits"].toString().toULongLong(),
             std::bit_cast<quint64>(lista[0].Tempo));
    QCOMPARE(entrada["M108"].toObject()["bits"].toString().toULongLong(),
             std::bit_cast<quint64>(lista[100].Gravidade));
    // A written cell keeps the template's own format under ours.
    const QJsonObject b3 = entrada["B3"].toObject();
    QCOMPARE(b3["valor"].toString(), QStringLiteral("JOÃO DA SILVA"));
    QCOMPARE(b3["preenchimento"].toString(), QStringLiteral("FFFFFF00"));
    QCOMPARE(b3["horizontal"].toString(), QStringLiteral("center"));
    // Their other cells stay as they were.
    QCOMPARE(entrada["V1"].toObject()["valor"].toString(), QStringLiteral("fica"));
    QCOMPARE(entrada["P20"].toObject()["valor"].toString(), QStringLiteral("nota do modelo"));
    QCOMPARE(entrada["N8"].toObject()["valor"].toString(), QStringLiteral("3.5"));
    QVERIFY(entrada["N8"].toObject()["italico"].toBool());
    QCOMPARE(lida["celulas"].toObject()["Capa"].toObject(),
             original["celulas"].toObject()["Capa"].toObject());
    QCOMPARE(lida["celulas"].toObject()["Cálculos"].toObject(),
             original["celulas"].toObject()["Cálculos"].toObject());

    // Every part but the calculation chain kept, byte counts of the untouched ones unchanged.
    const QJsonObject tamanhosAntes = original["tamanhos"].toObject();
    const QJsonObject tamanhos = lida["tamanhos"].toObject();
    for (const QString& parte : tamanhosAntes.keys()) {
      // The calculation chain is the one part allowed to go, together with its relationship and
      // its content-type entry.
      if (parte == "xl/calcChain.xml") continue;
      QVERIFY2(tamanhos.contains(parte), qPrintable(parte));
      // These parts are rewritten with the workbook's new content, so only their presence is
      // checked; every other part must keep its exact size.
      const bool reescrita = parte == "[Content_Types].xml" || parte.startsWith("xl/workbook") ||
                             parte.startsWith("xl/_rels/") || parte == "xl/styles.xml" ||
                             parte == "xl/worksheets/sheet2.xml";
      if (!reescrita) QVERIFY2(tamanhos[parte] == tamanhosAntes[parte], qPrintable(parte));
    }
    QVERIFY(!tamanhos.contains("xl/calcChain.xml"));
    QVERIFY(tamanhos.contains("xl/charts/chart1.xml"));
    // Macros survive only from an xltm template.
    QCOMPARE(tamanhos.contains("xl/vbaProject.bin"), tipo == "xltm");
    QVERIFY(!lida["relacoes"].toArray().contains("calcChain"));
    QCOMPARE(lida["relacoes"].toArray().contains("vbaProject"), tipo == "xltm");
    const QJsonObject tipos = lida["tipos"].toObject();
    QVERIFY(!tipos.contains("/xl/calcChain.xml"));
    QCOMPARE(tipos["/xl/workbook.xml"].toString(), tipoDaPasta);
    // The saved file asks for a full recalculation on load and carries no calcMode, so it opens in
    // automatic mode.
    QCOMPARE(lida["calculo"].toObject()["fullCalcOnLoad"].toString(), QStringLiteral("1"));
    QVERIFY(!lida["calculo"].toObject().contains("calcMode"));
  }

  void formulaCompartilhadaSobrescritaViraValores() {
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    // The template fills M8:M300 with one shared formula (=ROW()); the samples overwrite its
    // first cell, which holds the formula's text for all the others.
    const QString modelo = pasta_.filePath("Compartilhada.xltx");
    QVERIFY(LeitorIndependente::fazerModelo(modelo, "Entrada de Dados", "xltx", "compartilhada"));
    MotorPlanilhas motor;
    // Index 2 is given directly: it is the data-entry sheet's place in this template.
    QVERIFY(AbrirPastaDestino(motor, modelo, 2, 12).ok);
    const auto lista = amostras(101);
    QVERIFY(EscreverPlanilhaAmostragem(motor, cabecalhoDeExemplo(), lista).ok);
    const QString arquivo = pasta_.filePath("compartilhada.xlsx");
    QVERIFY(SalvarPastaDestino(motor, 1, arquivo).ok);
    const QJsonObject entrada =
        LeitorIndependente::ler(arquivo)["celulas"].toObject()["Entrada de Dados"].toObject();
    QCOMPARE(entrada["M108"].toObject()["bits"].toString().toULongLong(),
             std::bit_cast<quint64>(lista[100].Gravidade));
    // Below the samples the cells keep the values the formula last gave them, and row r its
    // number format over the template's cell.
    for (const int linha : {109, 110, 300}) {
      const QJsonObject c = entrada[ref('M', linha)].toObject();
      QCOMPARE(c["tipo"].toString(), QStringLiteral("inteiro"));
      QCOMPARE(c["valor"].toString(), QString::number(linha));
    }
    QCOMPARE(entrada["M109"].toObject()["formato"].toString(), QStringLiteral("#,##0.00"));
  }

  void listaDeModelos() {
    QTemporaryDir modelos;
    // Only regular, non-hidden files ending in .xltx or .xltm, in any case, are listed, sorted
    // without regard to case: a, b, C, Modelo. A folder named like a template is left out, and a
    // missing folder gives an empty list.
    for (const char* nome :
         {"b.xltx", "Modelo.XLTM", "a.xltx", ".oculto.xltx", "texto.txt", "pasta.xlsx", "C.xltm"}) {
      QFile f(modelos.filePath(nome));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(modelos.path()).mkdir("diretorio.xltx"));
    QCOMPARE(ListarModelos(modelos.path()),
             (QStringList{"a.xltx", "b.xltx", "C.xltm", "Modelo.XLTM"}));
    QCOMPARE(ListarModelos(modelos.filePath("nao-existe")), QStringList());
  }

  void libreOfficeAbreOQueEscrevemos_data() {
    QTest::addColumn<QString>("tipoDeModelo");
    QTest::newRow("pasta em branco") << "";
    QTest::newRow("modelo com macros") << "xltm";
  }

  void libreOfficeAbreOQueEscrevemos() {
    QFETCH(QString, tipoDeModelo);
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not installed");
    if (!LeitorIndependente::disponivel()) QSKIP("python3-openpyxl is not installed");
    QTemporaryDir saida;
    QString modelo;
    int indice = 0;
    MotorPlanilhas motor;
    if (!tipoDeModelo.isEmpty()) {
      modelo = saida.filePath("Modelo." + tipoDeModelo);
      QVERIFY(LeitorIndependente::fazerModelo(modelo, "Entrada de Dados", tipoDeModelo));
      indice = 2;
    }
    // A blank workbook at index 0 when modelo is empty; otherwise the template's second sheet.
    QVERIFY(AbrirPastaDestino(motor, modelo, indice, 12).ok);
    QVERIFY(EscreverPlanilhaAmostragem(motor, cabecalhoDeExemplo(), amostras(101)).ok);
    const QString arquivo = saida.filePath(nomeArquivoAmostragem(12));
    QVERIFY(SalvarPastaDestino(motor, 1, arquivo).ok);

    QProcess conversao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("HOME", saida.path());  // its own profile, nothing of the user's
    conversao.setProcessEnvironment(ambiente);
    // Every sheet to its own UTF-8 file, named after the workbook and the sheet.
    conversao.start(soffice, {"--headless", "--norestore", "--convert-to",
                              "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,"
                              "false,false,-1",
                              "--outdir", saida.filePath("csv"), arquivo});
    // The conversion is given up to four minutes, since it starts a whole office process.
    QVERIFY(conversao.waitForFinished(240000));
    QCOMPARE(conversao.exitCode(), 0);
    const QString planilha =
        modelo.isEmpty() ? kPlanilhaEmBranco : QStringLiteral("Entrada de Dados");
    // The CSV name joins the workbook name and the sheet name with a hyphen, one file for each
    // sheet.
    QFile csv(saida.filePath("csv/Brivana-Amostragem12-" + planilha + ".csv"));
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(conversao.readAllStandardError()));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split('\n');
    QVERIFY(linhas.size() >= 108);
    QVERIFY2(linhas[0].startsWith("Amostragem,Avaliado,Apelido"), qPrintable(linhas[0]));
    QVERIFY2(linhas[2].startsWith("12,JOÃO DA SILVA,Joãozinho"), qPrintable(linhas[2]));
    QVERIFY2(linhas[4].startsWith("Amostra,Tempo,Força 1 / Direita,Força 2 / Esquerda"),
             qPrintable(linhas[4]));
    QVERIFY2(linhas[107].startsWith("101,"), qPrintable(linhas[107]));
    if (modelo.isEmpty()) return;
    // The template's formulas, on another sheet, work over the exported samples.
    QFile calculos(saida.filePath("csv/Brivana-Amostragem12-Cálculos.csv"));
    QVERIFY(calculos.open(QIODevice::ReadOnly));
    const QStringList resultados = QString::fromUtf8(calculos.readAll()).split('\n');
    // The largest resultant force is the last sample's, 500 + 101/7, about 514.43. The template's
    // Cálculos sheet must show it beside Pico in its first row, within 1e-9, since it comes back
    // as text.
    double pico = 0;
    for (const RegistroAmostra& a : amostras(101)) pico = std::max(pico, a.ForcaResultante);
    const QStringList linhaDoPico = resultados.value(0).split(',');
    QCOMPARE(linhaDoPico.value(0), QStringLiteral("Pico"));
    QVERIFY2(qAbs(linhaDoPico.value(1).toDouble() - pico) < 1e-9, qPrintable(resultados.value(0)));
  }
};

QTEST_GUILESS_MAIN(TestePlanilhaAmostragem)
#include "tst_planilhaamostragem.moc"
