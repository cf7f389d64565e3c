#pragma once

#include <QHeaderView>
#include <QString>
#include <QVector>

// A column header 32 pixels high whose titles are two lines drawn here instead of the model's
// heading: line 1 at 2 pixels and line 2 at 16 pixels from the top, each centred in its column in
// the window-text colour. Sections without lines show an empty title.
class CabecalhoDuasLinhas : public QHeaderView {
  Q_OBJECT

 public:
  struct Titulo {
    QString linha1;
    QString linha2;
  };
  static constexpr int kAltura = 32;

  // titulos[s] heads logical section s.
  CabecalhoDuasLinhas(QVector<Titulo> titulos, QWidget* pai);

  Titulo titulo(int secao) const { return titulos_.value(secao); }

 protected:
  void paintSection(QPainter* pintor, const QRect& area, int secao) const override;
  QSize sizeHint() const override;

 private:
  QVector<Titulo> titulos_;
};
