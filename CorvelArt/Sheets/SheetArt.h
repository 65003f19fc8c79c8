#pragma once

#include <memory>

#include "L10n/Localizer.h"
#include "Sheets/SheetItem.h"
#include "Tags/NameTag.h"
#include "Tags/StripNameTag.h"
#include "Time/Instant.h"
#include "View/CharacterView.h"

// The art's drawings as pieces of a sheet, each in its own box and drawn at the sheet's art time
// and environment.
namespace SheetArt {

// The character's square; its badge and canvas reach beyond it.
SheetItem character(const CharacterView& view);
// Painted with the localizer it shares, however long the piece lives.
SheetItem nameTag(const NameTag& tag, Instant now, std::shared_ptr<const Localizer> localizer);
SheetItem stripNameTag(const StripNameTag& tag);
// Content padded on a filled rounded rectangle, the sheets' tile.
SheetItem tile(const SheetItem& content, QMarginsF padding, const QColor& fill, double radius);
// A character at 140 on its state's tile, a little more room below than above.
SheetItem stateTile(CharacterAssignment assignment, const CorvelState& state);

}  // namespace SheetArt
