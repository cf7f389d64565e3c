#pragma once

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/ArquivoZip.h"
#include "core/reports/Estilos.h"
#include "core/reports/Resultado.h"

class Planilha;

// How the workbook's formulas are recalculated (the codes are the spreadsheet's own).
enum class ModoCalculo { Manual = -4135, Automatico = -4105 };

// One open workbook: its package parts, its sheets and its styles. A template keeps every part
// it had (other sheets, charts, drawings, macros); only the workbook, its relationships, the
// content types, the styles and the sheets written to are rewritten when it is saved.
class Pasta {
 public:
  [[nodiscard]] static Resultado criarEmBranco(std::unique_ptr<Pasta>& pasta);
  // A workbook or a template (.xlsx, .xlsm, .xltx, .xltm); a template opens as a new workbook.
  [[nodiscard]] static Resultado abrir(const QString& caminho, std::unique_ptr<Pasta>& pasta);
  ~Pasta();
  Pasta(const Pasta&) = delete;
  Pasta& operator=(const Pasta&) = delete;

  int quantidadePlanilhas() const { return static_cast<int>(planilhas_.size()); }
  // Sheets counted from 1, in the workbook's order; nullptr outside.
  Planilha* planilha(int indice);
  Planilha* planilhaAtiva() { return planilha(ativa_); }

  // Where the workbook was last saved; empty until then.
  QString caminho() const { return caminho_; }
  [[nodiscard]] Resultado salvarComo(const QString& caminho);
  [[nodiscard]] Resultado salvar();

  void definirModoCalculo(ModoCalculo modo) { modo_ = modo; }
  // Asks every program that opens the file to recalculate all its formulas then.
  void recalcularAoAbrir() { recalcular_ = true; }

 private:
  friend class Planilha;
  Pasta() = default;
  [[nodiscard]] Resultado montar(std::vector<ParteDoPacote> partes);
  [[nodiscard]] ParteDoPacote* parte(std::string_view nome);
  void descartarParte(const std::string& nome);
  void atualizarCalculo();
  void marcarPlanilhaAtiva();

  std::vector<ParteDoPacote> partes_;
  pugi::xml_document tipos_;
  pugi::xml_document pasta_;
  pugi::xml_document relacoes_;
  std::string partePasta_;
  std::string parteRelacoes_;
  std::string parteEstilos_;
  Estilos estilos_;
  std::vector<std::unique_ptr<Planilha>> planilhas_;
  int ativa_ = 1;
  QString caminho_;
  ModoCalculo modo_ = ModoCalculo::Automatico;
  bool recalcular_ = false;
};
