/*
 * Declares one drawing function per glyph; each one draws into a Pincel in the 32-unit design
 * space, so that DesenharGlifo can turn any of them into a button image at any size. The lamp,
 * logo, stripe, backdrop and frame images are declared here too; they are painted directly at
 * pixel sizes instead.
 */
#pragma once

#include <QImage>

#include "gui/app/DesenhoBase.h"

// The pictures of the image holder, one drawing function each.
namespace desenho {

// Commands of the main window (GlifosComandos.cpp).
void GlifoAvaliado(Pincel& k);
void GlifoGrupo(Pincel& k);
void GlifoProtocolos(Pincel& k);
void GlifoNovaAvaliacao(Pincel& k);
void GlifoVisualizarAvaliacao(Pincel& k);
void GlifoComunicacao(Pincel& k);
void GlifoParametros(Pincel& k);
void GlifoConfigGrafico(Pincel& k);
void GlifoBackup(Pincel& k);
void GlifoSair(Pincel& k);
void GlifoSobre(Pincel& k);

// Buttons of the other windows (GlifosBotoes.cpp).
void GlifoTesteSerial(Pincel& k);
void GlifoImprimir(Pincel& k);
void GlifoExcel(Pincel& k);
void GlifoArquivoTexto(Pincel& k);
void GlifoPdf(Pincel& k);
void GlifoSalvar(Pincel& k);
void GlifoAreaDeTransferencia(Pincel& k);
void GlifoConfigurarImpressao(Pincel& k);
void GlifoZoomMelhorAjuste(Pincel& k);
void GlifoZoomLargura(Pincel& k);
void GlifoZoom100(Pincel& k);
void GlifoAbrir(Pincel& k);
void GlifoNovo(Pincel& k);
void GlifoEditar(Pincel& k);
void GlifoFecharX(Pincel& k);
void GlifoVisualizar(Pincel& k);
void GlifoVisualizarMais(Pincel& k);
void GlifoExecutar(Pincel& k);
void GlifoOk(Pincel& k);
void GlifoCancelar(Pincel& k);
void GlifoPrimeiro(Pincel& k);
void GlifoUltimo(Pincel& k);
void GlifoAnterior(Pincel& k);
void GlifoProximo(Pincel& k);
void GlifoAvaliadores(Pincel& k);
void GlifoPequeno(Pincel& k);
void GlifoExcelPastaNova(Pincel& k);
void GlifoExcelModelo(Pincel& k);

// Lamps and the larger pictures (DesenhoLogotipos.cpp).
enum class Simbolo { Nenhum, Traco, Visto, Xis };
// lado is both width and height in pixels; the symbol is white, over the shaded sphere.
[[nodiscard]] QImage DesenharLampada(int lado, const QColor& cor, Simbolo simbolo);
[[nodiscard]] QImage Logotipo();
[[nodiscard]] QImage LogotipoBarra();
[[nodiscard]] QImage FaixaBarra();
[[nodiscard]] QImage FundoProgresso();
enum class ParteDaMoldura { Esquerda, Centro, Direita };
// Each call paints the whole frame strip and returns one piece: the corners are 20 × 28 and the
// centre is 8 × 28, so it can be stretched between them.
[[nodiscard]] QImage Moldura(ParteDaMoldura parte);

}  // namespace desenho
