/*
 * Writes one trial's sheet through the workbook engine, and opens and saves the workbook it goes
 * into. A single 100 by 20 BlocoValores first carries the header: labels, values and sample
 * headings, written to A1:T6 and then formatted. Cleared, it then carries the samples in runs of
 * up to 100 rows, written to columns A to M from row 8. Progress goes 5, 10, 15, 20, then one step
 * per sample, then 5 more after the number formats and column fitting. AbrirPastaDestino sets the
 * active sheet this fills and turns calculation to manual, and SalvarPastaDestino recalculates and
 * turns it back to automatic.
 */
#include "core/reports/PlanilhaAmostragem.h"

#include "core/reports/LateralDoTexto.h"
#include "core/reports/MotorPlanilhas.h"

namespace {

// The block's 100 rows serve both the header (rows 1 to 6) and each run of samples, and its 20
// columns reach T, the header's last column.
constexpr int kLinhasPorBloco = 100;
constexpr int kColunasDoBloco = 20;
constexpr int kColunasDeAmostra = 13;
constexpr int kPrimeiraLinhaDeAmostra = 8;

ValorCelula texto(const QString& t) {
  return t;
}

// An absent number becomes an empty cell.
ValorCelula numero(const std::optional<qint64>& n) {
  return n ? ValorCelula(*n) : ValorCelula();
}

ValorCelula numero(const std::optional<double>& n) {
  return n ? ValorCelula(*n) : ValorCelula();
}

// Rows 1 and 3 (label and value) of the header, and rows 5 and 6 of the sample headings.
void preencherCabecalho(BlocoValores& b, const CabecalhoAmostragem& c) {
  const struct {
    int coluna;
    const char* rotulo;
    ValorCelula valor;
  } cabecalho[] = {
      {1, "Amostragem", c.avaliacao},
      {2, "Avaliado", texto(c.avaliado)},
      {3, "Apelido", texto(c.apelido)},
      {4, "Modalidade", texto(c.modalidade)},
      {5, "Posição", texto(c.posicao)},
      {6, "Grupo", texto(c.grupo)},
      {7, "Temporada", texto(c.temporada)},
      {11, "Data", texto(c.data)},
      {12, "Idade", numero(c.idade)},
      {13, "Sexo", texto(c.sexo)},
      {14, "Massa Corporal (Kg)", numero(c.massa)},
      {15, "Altura (m)", numero(c.altura)},
      {16, "Exercício", texto(c.exercicio)},
      {17, "Laboratório", texto(c.laboratorio)},
      {18, "Avaliador", texto(c.avaliador)},
      {19, "Observações", texto(c.observacao)},
  };
  // Rows 2 and 4, columns H to J and column T get nothing, so writing A1:T6 clears whatever the
  // sheet held in those cells.
  for (const auto& item : cabecalho) {
    b(1, item.coluna) = QString::fromUtf8(item.rotulo);
    b(3, item.coluna) = item.valor;
  }
}

void preencherTitulosDasAmostras(BlocoValores& b, const CabecalhoAmostragem& c) {
  // The first row of each pair is the heading, with the two force columns carrying each platform's
  // side; the second row is the unit.
  const QString titulos[kColunasDeAmostra][2] = {
      {QStringLiteral("Amostra"), QString()},
      {QStringLiteral("Tempo"), QStringLiteral("(s)")},
      {QStringLiteral("Força 1 / ") + LateralDoTexto(c.lateralP1), QStringLiteral("(N)")},
      {QStringLiteral("Força 2 / ") + LateralDoTexto(c.lateralP2), QStringLiteral("(N)")},
      {QStringLiteral("Força"), QStringLiteral("(kgf)")},
      {QStringLiteral("Força"), QStringLiteral("(N)")},
      {QStringLiteral("Força Resultante"), QStringLiteral("(N)")},
      {QStringLiteral("Aceleração"), QStringLiteral("(m/s^2)")},
      {QStringLiteral("Velocidade"), QStringLiteral("(m/s)")},
      {QStringLiteral("Posição"), QStringLiteral("(m)")},
      {QStringLiteral("Posição"), QStringLiteral("(cm)")},
      {QStringLiteral("Potência"), QStringLiteral("(W)")},
      {QStringLiteral("Gravidade"), QStringLiteral("(g)")},
  };
  for (int coluna = 1; coluna <= kColunasDeAmostra; ++coluna) {
    b(5, coluna) = titulos[coluna - 1][0];
    b(6, coluna) = titulos[coluna - 1][1];
  }
}

// The sheet's column order: the kgf column E comes before the newton column F.
void preencherAmostra(BlocoValores& b, int linha, const RegistroAmostra& a) {
  // Column A takes SeqAmostra and B to M take the twelve doubles, so valores[3], ForcaKGF, lands
  // in column 5 (E).
  b(linha, 1) = a.SeqAmostra;
  const double valores[] = {a.Tempo,    a.Forca1N,         a.Forca2N,    a.ForcaKGF,
                            a.Forca3N,  a.ForcaResultante, a.Aceleracao, a.Velocidade,
                            a.PosicaoM, a.PosicaoCM,       a.PotenciaW,  a.Gravidade};
  for (int i = 0; i < 12; ++i) b(linha, i + 2) = valores[i];
}

// faixa("A", 8, "M", 107) gives "A8:M107".
QString faixa(const char* coluna1, int linha1, const char* coluna2, int linha2) {
  return QStringLiteral("%1%2:%3%4")
      .arg(QLatin1String(coluna1))
      .arg(linha1)
      .arg(QLatin1String(coluna2))
      .arg(linha2);
}

}  // namespace

ResultadoPlanilha EscreverPlanilhaAmostragem(MotorPlanilhas& motor,
                                             const CabecalhoAmostragem& cabecalho,
                                             std::span<const RegistroAmostra> amostras,
                                             const ProgressoPlanilha& progresso) {
  Planilha* planilha = motor.planilhaAtiva();
  if (!planilha) return {false, QStringLiteral("Nenhuma planilha ativa."), 0};
  int posicao = 0;
  // posicao keeps the last reported value, so the sample steps can count on from it.
  const auto avancar = [&](int novaPosicao) {
    posicao = novaPosicao;
    if (progresso) progresso(posicao);
  };
  const auto falha = [](const Resultado& r) { return ResultadoPlanilha{false, r.erro, 0}; };

  BlocoValores bloco(kLinhasPorBloco, kColunasDoBloco);
  preencherCabecalho(bloco, cabecalho);
  avancar(5);
  preencherTitulosDasAmostras(bloco, cabecalho);
  avancar(10);
  // Only rows 1 to 6 of the block are used here.
  if (Resultado r = planilha->intervalo(QStringLiteral("A1:T6")).definirValores(bloco); !r)
    return falha(r);
  avancar(15);

  // Each formatting step runs only if the one before it succeeded, and the first failure is
  // returned. Rows 1 and 5 are turned 90 degrees upward, rows 1 to 3 and 5 to 6 are centred, and
  // rows 1 to 2 and 5 to 6 are made bold.
  Resultado r = planilha->intervalo(QStringLiteral("A1:T1")).definirOrientacao(90);
  if (r)
    r = planilha->intervalo(QStringLiteral("A1:T3"))
            .definirAlinhamentoHorizontal(kAlinhamentoCentro);
  if (r) r = planilha->intervalo(QStringLiteral("A1:T2")).definirNegrito(true);
  if (r) r = planilha->intervalo(QStringLiteral("A5:M5")).definirOrientacao(90);
  if (r)
    r = planilha->intervalo(QStringLiteral("A5:M6"))
            .definirAlinhamentoHorizontal(kAlinhamentoCentro);
  if (r) r = planilha->intervalo(QStringLiteral("A5:M6")).definirNegrito(true);
  if (!r) return falha(r);
  avancar(20);

  // The block goes on carrying samples; nothing of the header may ride along in it.
  for (int l = 1; l <= 7; ++l)
    for (int c = 1; c <= kColunasDoBloco; ++c) bloco(l, c) = QString();
  int primeira = kPrimeiraLinhaDeAmostra;
  int n = 0;
  // n counts the rows filled in the current run. At 100 the run goes to
  // A{primeira}:M{primeira+99}, so the first run goes to A8:M107, and the next run overwrites the
  // block from its top.
  for (const RegistroAmostra& amostra : amostras) {
    preencherAmostra(bloco, n + 1, amostra);
    avancar(posicao + 1);
    if (++n == kLinhasPorBloco) {
      r = planilha->intervalo(faixa("A", primeira, "M", primeira + kLinhasPorBloco - 1))
              .definirValores(bloco);
      if (!r) return falha(r);
      primeira += kLinhasPorBloco;
      n = 0;
    }
  }
  // A last, partial run writes only its top n rows, and the leftover rows below them are not used.
  // With 250 samples the runs go to A8:M107, A108:M207 and A208:M257, which leaves primeira at
  // 258.
  if (n > 0) {
    r = planilha->intervalo(faixa("A", primeira, "M", primeira + n - 1)).definirValores(bloco);
    if (!r) return falha(r);
    primeira += n;
  }

  // The formatted ranges run from row 8 to fim, one row past the last sample; with no samples, fim
  // is 8.
  const int fim = primeira;
  // Time gets five decimals, and the other measures get two with thousands grouping, both written
  // as a pt_BR user types them.
  r = planilha->intervalo(faixa("B", 8, "B", fim))
          .definirFormatoNumero(QStringLiteral("##0,00000"));
  if (r)
    r = planilha->intervalo(faixa("C", 8, "M", fim))
            .definirFormatoNumero(QStringLiteral("#.##0,00"));
  if (r) r = planilha->intervalo(faixa("A", 1, "M", fim)).ajustarColunas();
  if (!r) return falha(r);
  // 20, plus one per sample, plus these 5 makes the samples + 25 that the bar's maximum is set to.
  avancar(posicao + 5);
  return {true, {}, fim};
}

// Trial 12 gives "Brivana-Amostragem12.xlsx".
QString nomeArquivoAmostragem(qint64 avaliacao) {
  return QStringLiteral("Brivana-Amostragem%1.xlsx").arg(avaliacao);
}

QString nomePlanilhaAmostragem(qint64 avaliacao) {
  return QStringLiteral("Amostragem %1").arg(avaliacao);
}

Resultado AbrirPastaDestino(MotorPlanilhas& motor, const QString& caminhoModelo, int indiceEntrada,
                            qint64 avaliacao) {
  // A blank workbook is added and its active sheet renamed; in this branch the calculation mode is
  // left as it was.
  if (caminhoModelo.isEmpty()) {
    if (Resultado r = motor.adicionar(); !r) return r;
    return motor.planilhaAtiva()->definirNome(nomePlanilhaAmostragem(avaliacao));
  }
  if (Resultado r = motor.abrir(caminhoModelo); !r) return r;
  // indiceEntrada is 1-based, and a null result means the template has no sheet at that index.
  Planilha* entrada = motor.pastaAtiva()->planilha(indiceEntrada);
  if (!entrada)
    return Resultado::falha(QStringLiteral("O modelo não tem a planilha %1.").arg(indiceEntrada));
  entrada->ativar();
  // Calculation stays manual until SalvarPastaDestino, which recalculates once and then turns it
  // automatic.
  motor.definirCalculo(ModoCalculo::Manual);
  return Resultado::sucesso();
}

Resultado SalvarPastaDestino(MotorPlanilhas& motor, int k, const QString& arquivo) {
  // The recalculation and the switch happen before workbook k is looked up, so they take effect
  // even when k is not found.
  motor.calcular();
  motor.definirCalculo(ModoCalculo::Automatico);
  Pasta* pasta = motor.pasta(k);
  if (!pasta) return Resultado::falha(QStringLiteral("Não há pasta de trabalho %1.").arg(k));
  return pasta->salvarComo(arquivo);
}
