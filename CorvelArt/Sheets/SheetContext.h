#pragma once

#include <QColor>

#include "Motion/ArtEnvironment.h"

// What a sheet hands down to everything it paints: the colour of texts that name none, and the
// environment the art draws in.
struct SheetContext {
  QColor foreground = Qt::black;
  ArtEnvironment art;

  // The art time a still sheet draws at.
  double artTime() const { return art.frozenTime.value_or(0); }
};
