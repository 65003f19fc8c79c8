/*
 * Builds a label whose format is fixed to plain text before the text is set, and whose colour goes
 * into the label's own copy of the palette.
 */
#include "Style/MenuText.h"

#include <QPalette>

QLabel* menuLabel(const std::string& text, double size, ArtFonts::Weight weight, QColor colour,
                  QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromStdString(text));
  label->setFont(ArtFonts::font(ArtFonts::Design::rounded, weight, size));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}
