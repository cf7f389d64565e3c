/*
 * Builds the stored trials that the export tests export and reads back the workbooks they write.
 * GravarAmostragens first adds two subjects, a group, an evaluator and the laboratory, then stores
 * three trials through GravarAmostragem. Each sample value is a formula of the trial number and
 * the sample index, so a test can recompute any cell from those two numbers and AmostrasDe. Valor
 * and Linhas walk the JSON of a workbook read back by openpyxl. ExibidorGravador replaces the
 * spreadsheet-display hook for its lifetime and puts the earlier hook back when destroyed.
 */
#include "ApoioExportacao.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>

#include <vector>

#include "core/records/untDM.h"
#include "core/trial/GravacaoAmostragem.h"
#include "gui/reports/ExportacaoMotor.h"
#include "support/ApoioBanco.h"

using ApoioBanco::Acrescentar;

namespace ApoioExportacao {

// Any trial number other than 5, 7 or 9 gives 0, so GravarAmostragens would store such a trial
// with no samples.
int AmostrasDe(qint64 avaliacao) {
  switch (avaliacao) {
    case 5:
      return 3;
    case 7:
      return 250;
    case 9:
      return 101;
    default:
      return 0;
  }
}

bool GravarAmostragens(TfrmDM& dm) {
  // The || chain stops at the first failed insert, so a later row is never attempted after an
  // earlier one fails. Evaluator 4 is the laboratory's default evaluator, and every trial below
  // names it as "4".
  if (!Acrescentar(dm.qAvaliados(), {{"Avaliado", 1},
                                     {"Nome", "JOSÉ APARECIDO DOS SANTOS"},
                                     {"Apelido", "Zé"},
                                     {"Sexo", "M"},
                                     {"Altura", 1.82},
                                     {"Modalidade", "Voleibol"},
                                     {"Posicao", "Levantador"}}) ||
      !Acrescentar(dm.qAvaliados(), {{"Avaliado", 2}, {"Nome", "ANA"}, {"Sexo", "F"}}) ||
      !Acrescentar(dm.qGrupos(), {{"Grupo", 3}, {"Nome", "SUB-20"}, {"Temporada", "2026"}}) ||
      !Acrescentar(dm.qAvaliadores(), {{"Avaliador", 4}, {"Nome", "MARIA DA CONCEIÇÃO"}}) ||
      !Acrescentar(dm.qLaboratorio(), {{"Nome", "LAB BIOMECÂNICA"}, {"AvaliadorPadrao", 4}}))
    return false;
  struct Linha {
    qint64 avaliacao;
    qint64 avaliado;
    qint64 grupo;
    const char* lateralP1;
  };
  // Trial 7 is the odd one: it belongs to subject 2, has group 0 and has an empty LateralP1.
  for (const Linha& l : {Linha{5, 1, 3, "Plataforma Direita"}, Linha{7, 2, 0, ""},
                         Linha{9, 1, 3, "Esquerda e Direita"}}) {
    RegistroAvaliacao a;
    a.Avaliacao = l.avaliacao;
    a.Avaliado = l.avaliado;
    a.Grupo = l.grupo;
    // The trial number doubles as the day of March, so trial 5 is dated 05/03/2026 at 09:30. The
    // age is 20 plus the trial number, so trial 5 gets 25.
    a.Data = QDateTime(QDate(2026, 3, static_cast<int>(l.avaliacao)), QTime(9, 30));
    a.Idade = 20 + l.avaliacao;
    a.Sexo = l.avaliado == 1 ? QStringLiteral("M") : QStringLiteral("F");
    a.Peso = 80.5;
    a.Avaliador = QStringLiteral("4");
    a.Exercicio = QStringLiteral("CMJ");
    a.Observacao = QStringLiteral("salto %1").arg(l.avaliacao);
    a.LateralP1 = QString::fromUtf8(l.lateralP1);
    a.LateralP2 = QStringLiteral("Esquerda");
    // The vector is sized by AmostrasDe and then filled in place. A count of 0 leaves the loop
    // body unrun.
    std::vector<RegistroAmostra> amostras(static_cast<size_t>(AmostrasDe(l.avaliacao)));
    for (size_t j = 0; j < amostras.size(); ++j) {
      // Worked example: trial 7, sample j = 249 gives base 700249, Forca1N 701249 and Gravidade
      // 711249. Tempo is j/600, so sample 600 would fall at 1 s.
      const double base = l.avaliacao * 100000.0 + static_cast<double>(j);
      amostras[j] = {.Avaliacao = l.avaliacao,
                     .SeqAmostra = static_cast<qint64>(j) + 1,
                     .Tempo = static_cast<double>(j) / 600.0,
                     .Forca1N = base + 1000,
                     .Forca2N = base + 2000,
                     .Forca3N = base + 3000,
                     .ForcaKGF = base + 4000,
                     .ForcaResultante = base + 5000,
                     .Aceleracao = base + 6000,
                     .Velocidade = base + 7000,
                     .PosicaoM = base + 8000,
                     .PosicaoCM = base + 9000,
                     .PotenciaW = base + 10000,
                     .Gravidade = base + 11000};
    }
    // Returns false as soon as one trial fails to store, so later trials are not written.
    if (!GravarAmostragem(dm, a, amostras).ok) return false;
  }
  return true;
}

QString Valor(const QJsonObject& lida, const QString& planilha, const QString& celula) {
  // Each toObject on a missing key yields an empty object. A missing sheet, cell or "valor"
  // therefore ends in an empty string rather than an error.
  return lida["celulas"].toObject()[planilha].toObject()[celula].toObject()["valor"].toString();
}

QStringList Linhas(const QJsonObject& lida, const QString& planilha, int de, int ate) {
  QStringList celulas;
  for (int linha = de; linha <= ate; ++linha) {
    // The char loop covers the 20 columns A to T. A filled cell in column U or beyond, such as V1,
    // never shows in the result.
    for (char coluna = 'A'; coluna <= 'T'; ++coluna) {
      const QString onde = QString(QChar(coluna)) + QString::number(linha);
      const QString valor = Valor(lida, planilha, onde);
      // Empty cells are skipped, so only the filled coordinates appear, in row-then-column order.
      if (!valor.isEmpty()) celulas << onde + '=' + valor;
    }
  }
  return celulas;
}

void GuardarParaOlhar(const QString& arquivo, const QString& nome) {
  const QString pasta = qEnvironmentVariable("BRIVANA_CAPTURAS");
  if (pasta.isEmpty()) return;
  const QString copia = QDir(pasta).filePath(nome);
  // QFile::copy does not overwrite an existing file, so the old copy is removed first; otherwise a
  // second run would keep the stale workbook.
  QFile::remove(copia);
  QFile::copy(arquivo, copia);
}

ExibidorGravador::ExibidorGravador() {
  // Keeps the hook that was installed before, so the destructor can restore it. The lambda
  // captures this, so the recorder must outlive any export that calls the hook. Every call appends
  // its file list and reports success without launching anything.
  anterior = InstalarExibidorDePlanilhas([this](const QStringList& arquivos) {
    chamadas << arquivos;
    return Resultado::sucesso();
  });
}

ExibidorGravador::~ExibidorGravador() {
  // Recorders created one inside another restore their hooks in reverse order of creation.
  InstalarExibidorDePlanilhas(std::move(anterior));
}

}  // namespace ApoioExportacao
