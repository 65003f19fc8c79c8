/*
 * Paints a named symbol over the widget's whole rectangle. setSymbol() changes the name and the
 * colour but not the size, so a repaint is enough and no new layout is needed.
 */
#include "Style/SymbolMark.h"

#include <cmath>

#include <QPainter>

#include "Symbols/Symbols.h"

SymbolMark::SymbolMark(std::string_view name, double size, QColor colour, QWidget* parent)
    : QWidget(parent), name_(name), size_(size), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolMark::setSymbol(std::string_view name, QColor colour) {
  name_ = name;
  colour_ = colour;
  update();
}

QSize SymbolMark::sizeHint() const {
  // Rounded up, so a size of 12.5 asks for a square of 13.
  const int side = static_cast<int>(std::ceil(size_));
  return {side, side};
}

void SymbolMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Symbols::paint(painter, name_, QRectF(rect()), colour_);
}
