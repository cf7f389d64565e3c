#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "core/reports/MotorPlanilhas.h"

class TfrmDM;

// What the export tests share: the stored trials they export and a way to look at the
// workbooks the exports write, read back by openpyxl.
namespace ApoioExportacao {

// Subjects, a group, an evaluator, the laboratory and trials 5, 7 and 9 with 3, 250 and 101
// samples. Sample j (from 0) of trial t has Forca1N = t·100000 + 1000 + j, Forca2N = … + 2000 + j,
// Forca3N + 3000, ForcaKGF + 4000, ForcaResultante + 5000, Aceleracao + 6000, Velocidade + 7000,
// PosicaoM + 8000, PosicaoCM + 9000, PotenciaW + 10000 and Gravidade + 11000.
[[nodiscard]] bool GravarAmostragens(TfrmDM& dm);

// The sample counts GravarAmostragens stores.
int AmostrasDe(qint64 avaliacao);

// The value of one cell as openpyxl reads it ("" for an empty or missing cell).
QString Valor(const QJsonObject& lida, const QString& planilha, const QString& celula);

// Every cell of rows `de` to `ate`, columns A to T, "coordinate=value" for the ones with a value.
QStringList Linhas(const QJsonObject& lida, const QString& planilha, int de, int ate);

// Keeps a copy of a written workbook, as nome, beside the window pictures when BRIVANA_CAPTURAS
// names a folder, for a person to open.
void GuardarParaOlhar(const QString& arquivo, const QString& nome);

// Records what an export hands to the user instead of opening any program.
struct ExibidorGravador {
  QList<QStringList> chamadas;
  MotorPlanilhas::Exibidor anterior;
  ExibidorGravador();
  ~ExibidorGravador();
};

}  // namespace ApoioExportacao
