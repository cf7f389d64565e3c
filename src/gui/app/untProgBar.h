#pragma once

#include <QWidget>

#include <functional>

class QProgressBar;
class TfrmImagens;

// The shared progress window: created once at start-up, hidden until a long task sets its caption
// and bar and shows it; `centralizar` places it each time it is shown.
class TfrmProgBar : public QWidget {
  Q_OBJECT

 public:
  TfrmProgBar(const TfrmImagens& imagens, std::function<void(QWidget*)> centralizar, QWidget* pai);

  QProgressBar* pbProgresso;

  // Shows the window and has it painted on screen before returning, for work that holds the
  // event loop until it ends (a freshly shown window is only put on screen by the event loop).
  void mostrarAgora();
  // Repaints when the bar has moved by a whole percent since the last repaint: steps a person
  // sees, at no cost to the work.
  void repintarSeAvancou();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  int percentual() const;

  std::function<void(QWidget*)> centralizar_;
  int percentualPintado_ = -1;
};
