#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QWidget>

// One symbol of the table in a square of its point size, in a colour; lets clicks through to
// the button it sits in.
class SymbolMark : public QWidget {
  Q_OBJECT

 public:
  SymbolMark(std::string_view name, double size, QColor colour, QWidget* parent = nullptr);

  void setSymbol(std::string_view name, QColor colour);
  const std::string& name() const { return name_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string name_;
  double size_;
  QColor colour_;
};
