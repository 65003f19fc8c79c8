#pragma once

#include <QPainterPath>

// The line of an open eye's almond outline, corner to corner across the design square, shared by
// the eye and the struck-through eye.
QPainterPath eyeAlmond();
