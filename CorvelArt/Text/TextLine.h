#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

// Draws the text on one line, literally (never as markup), aligned in the box and unclipped.
void drawTextLine(QPainter& painter, std::string_view text, const QFont& font, const QColor& colour,
                  const QRectF& box, Qt::Alignment alignment);
