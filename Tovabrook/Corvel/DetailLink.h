#pragma once

#include <string>

#include <QAbstractButton>
#include <QColor>
#include <QFont>

// A link of the detail pane: a symbol of the table and its title in the link colour, with no
// button drawn round them; the whole label takes the click.
class DetailLink : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int symbolGap = 4;

  DetailLink(const QString& title, std::string symbol, const QFont& font, QColor colour,
             QWidget* parent = nullptr);

  const std::string& symbol() const { return symbol_; }
  QColor colour() const { return colour_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double symbolSide() const;

  std::string symbol_;
  QColor colour_;
};
