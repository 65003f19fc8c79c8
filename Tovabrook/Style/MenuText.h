#pragma once

#include <string>

#include <QColor>
#include <QLabel>

#include "Text/ArtFonts.h"

// A one-line label of the panel in the rounded design. Always plain text: names, states and
// notes come from outside.
QLabel* menuLabel(const std::string& text, double size, ArtFonts::Weight weight, QColor colour,
                  QWidget* parent = nullptr);
