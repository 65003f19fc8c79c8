#pragma once

#include <QPainterPath>

// Symbols are filled outlines; a line of a drawing becomes the area a round pen covers along it.
QPainterPath strokedOutline(const QPainterPath& line, double width);
