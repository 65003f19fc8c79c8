#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// A label that shows its text as it is, never as markup, in a font and a colour.
QLabel* plainLabel(const QString& text, const QFont& font, const QColor& colour,
                   QWidget* parent = nullptr);

// The colour a label or any widget draws its text in.
void setTextColour(QWidget& widget, const QColor& colour);
