#pragma once

#include <QPainterPath>

// Symbols are filled outlines; a line of a drawing becomes one with round ends and joins.
QPainterPath strokedOutline(const QPainterPath& line, double width);
