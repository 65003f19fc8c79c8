/*
 * Draws a line of UTF-8 text between a save and a restore, so the caller's font and pen are
 * unchanged afterwards.
 */
#include "Text/TextLine.h"

#include <QString>

void drawTextLine(QPainter& painter, std::string_view text, const QFont& font, const QColor& colour,
                  const QRectF& box, Qt::Alignment alignment) {
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, static_cast<int>(alignment) | Qt::TextSingleLine | Qt::TextDontClip,
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  painter.restore();
}
