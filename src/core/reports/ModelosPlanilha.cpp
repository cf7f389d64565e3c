/*
 * Inspects templates: one function opens a template in the engine to find its data entry sheet and
 * closes it again, the other lists the template files of a folder.
 */
#include "core/reports/ModelosPlanilha.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "core/reports/MotorPlanilhas.h"

EntradaDeDados LocalizarEntradaDeDados(MotorPlanilhas& motor, const QString& caminhoModelo) {
  if (Resultado r = motor.abrir(caminhoModelo); !r) return {false, 0, r.erro};
  const int aberta = motor.quantidadePastas();
  // The template just opened is the last workbook, so its index equals the count.
  Pasta* pasta = motor.pasta(aberta);
  EntradaDeDados entrada;
  for (int i = 1; i <= pasta->quantidadePlanilhas(); ++i) {
    if (pasta->planilha(i)->nome().toLower() == QStringLiteral("entrada de dados")) {
      entrada.encontrada = true;
      entrada.indice = i;
      break;
    }
  }
  motor.definirExibirAlertas(false);
  // Closed without saving; a closing failure goes into erro while encontrada and indice are kept.
  if (Resultado r = motor.fechar(aberta, false); !r) entrada.erro = r.erro;
  return entrada;
}

QStringList ListarModelos(const QString& pasta) {
  QStringList modelos;
  const QFileInfoList entradas =
      QDir(pasta).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
  for (const QFileInfo& info : entradas) {
    const QString extensao = info.suffix().toLower();
    if (!info.isHidden() && (extensao == u"xltx" || extensao == u"xltm"))
      modelos << info.fileName();
  }
  // A stable sort keeps the directory's order for names equal apart from case.
  std::stable_sort(modelos.begin(), modelos.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return modelos;
}
