#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/Resultado.h"

// The zip container of a workbook package, through libzip.

struct ParteDoPacote {
  std::string nome;
  std::string bytes;
};

// Every file of the archive, uncompressed, in the archive's order (folder entries left out).
[[nodiscard]] Resultado lerArquivoZip(const QString& caminho, std::vector<ParteDoPacote>& partes);

// A part produced while it is being compressed: ler copies up to n bytes, 0 at the end. The
// factory is called each time the writer starts reading the part.
using LeitorDeParte = std::function<size_t(char* destino, size_t n)>;
using FabricaDeLeitor = std::function<LeitorDeParte()>;

struct ParteParaGravar {
  std::string nome;
  const std::string* bytes = nullptr;  // either fixed bytes...
  FabricaDeLeitor produzir;            // ...or produced while written
};

// Writes the parts, deflated at a fast level, as the archive at caminho. libzip writes into a
// temporary file beside the target and renames it over the target only once everything has been
// written, so a failure leaves the previous file as it was and no half-written file behind.
[[nodiscard]] Resultado gravarArquivoZip(const QString& caminho,
                                         const std::vector<ParteParaGravar>& partes);
