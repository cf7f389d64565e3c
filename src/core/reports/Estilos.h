#pragma once

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/reports/AlteracaoFormato.h"
#include "core/reports/FormatoNumero.h"

// What column fitting needs to know of a cell format.
struct PerfilEstilo {
  MedidaDoFormato formato;
  bool girado = false;
  bool negrito = false;
};

// The styles part of a workbook. Formats are only ever appended, never renumbered, so every
// style index the package's other parts use keeps its meaning.
class Estilos {
 public:
  [[nodiscard]] bool carregar(std::string_view xml);
  [[nodiscard]] std::string comoTexto() const;

  // The cell format that is format xf with one change applied; the same request on the same
  // format always gives the same index, so replaying the changes adds each combination once.
  [[nodiscard]] int derivar(int xf, const AlteracaoFormato& alteracao);

  [[nodiscard]] const PerfilEstilo& perfil(int xf);

 private:
  [[nodiscard]] int idDoFormato(const std::string& codigo);
  [[nodiscard]] pugi::xml_node formatoDeCelula(int xf) const;
  // An appended node identical to an earlier one of lista is dropped for that one.
  [[nodiscard]] int semRepetir(pugi::xml_node lista, pugi::xml_node novo,
                               std::vector<pugi::xml_node>& nos,
                               std::map<std::string, int, std::less<>>& porTexto);

  pugi::xml_document doc_;
  pugi::xml_node cellXfs_;
  pugi::xml_node fontes_;
  std::vector<pugi::xml_node> xfs_;
  std::vector<pugi::xml_node> listaFontes_;
  std::map<std::string, int, std::less<>> xfsPorTexto_;
  std::map<std::string, int, std::less<>> fontesPorTexto_;
  std::map<std::string, int, std::less<>> formatosProprios_;
  int proximoFormato_ = 164;
  std::map<std::tuple<int, int, int, std::string>, int> derivados_;
  std::deque<std::optional<PerfilEstilo>> perfis_;  // references stay valid as it grows
};
