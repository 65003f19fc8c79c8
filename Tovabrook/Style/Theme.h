#pragma once

#include <QColor>

// The colours the windows share. Ink, accent and attention are the art palette's own.
namespace Theme {

const QColor& ink();
const QColor& paper();
const QColor& paperDeep();
const QColor& accent();
const QColor& attention();
const QColor& danger();

}  // namespace Theme

// Secondary text and symbols: black at half opacity, as on the light look.
const QColor& secondaryForeground();
