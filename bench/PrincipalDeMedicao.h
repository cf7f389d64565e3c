/*
 * Implements OperacoesPrincipais for windows under measurement. The command, lamp and logo hooks
 * do nothing, and every platform reports a grey lamp. Only the pictures, their lists and the
 * progress window are real objects, and they are returned by reference.
 */
#pragma once

#include <QApplication>

#include "gui/app/ListasDeImagens.h"
#include "gui/app/OperacoesPrincipais.h"
#include "gui/app/untImagens.h"
#include "gui/app/untProgBar.h"

// What a window needs of the main window, doing nothing: the pictures and the progress window.
class PrincipalDeMedicao final : public OperacoesPrincipais {
 public:
  PrincipalDeMedicao()
      : listas_(MontarImagens(imagens_, QApplication::palette().color(QPalette::Button))),
        progresso_(imagens_, {}, nullptr) {}
  void CentralizarJanela(QWidget*) const override {}
  void HabilitarComandos(bool) override {}
  void MonitorarPlataformas(bool) override {}
  void MostrarLogotipo() override {}
  void MostrarGrafico() override {}
  void MostrarEstadoPlataforma(int, EstadoLampada) override {}
  EstadoLampada EstadoPlataforma(int) const override { return EstadoLampada::Cinza; }
  const TfrmImagens& imagens() const override { return imagens_; }
  const ListasDeImagens& listas() const override { return listas_; }
  TfrmProgBar& frmProgBar() const override { return progresso_; }

 private:
  TfrmImagens imagens_;
  // The constructor builds this from imagens_, so it must stay declared after imagens_; members
  // initialise in declaration order.
  ListasDeImagens listas_;
  // mutable because frmProgBar() is const yet hands out a non-const reference.
  mutable TfrmProgBar progresso_;
};
