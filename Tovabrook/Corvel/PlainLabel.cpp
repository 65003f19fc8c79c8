/*
 * Makes labels and colours text through the widget's palette, without a style sheet.
 */
#include "Corvel/PlainLabel.h"

#include <QPalette>

QLabel* plainLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setFont(font);
  setTextColour(*label, colour);
  return label;
}

void setTextColour(QWidget& widget, const QColor& colour) {
  // Starts from the widget's current palette, so its other colour roles stay as they are.
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget.setPalette(palette);
}
