#pragma once

#include <QColor>

// The colours of the shelves and the strip preview under the Corvel map.
namespace ShelfStyle {

const QColor& border();
// The dashed border of a shelf a drag hovers over.
const QColor& target();
// The ring round the strip preview while a drag hovers over it.
const QColor& ring();
const QColor& caption();
const QColor& stripDark();
const QColor& outShelf();
const QColor& pastShelf();
const QColor& previewCaption();

}  // namespace ShelfStyle
