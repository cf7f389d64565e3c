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

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  std::function<void(QWidget*)> centralizar_;
};
