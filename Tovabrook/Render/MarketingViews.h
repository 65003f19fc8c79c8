#pragma once

#include <optional>

#include "Geometry/Point.h"
#include "Render/MarketingStrip.h"
#include "Sheets/SheetItem.h"
#include "Time/Instant.h"

class AppModel;

// The pictures of the marketing set, each on the made-up desktop around the app's real views.
namespace Marketing {

// The strip's friend under the pointer in the strip picture.
inline constexpr const char* stripTargetID = "sample-done-2";

// The desktop with the Corvel window showing the friend that waits for an approval, the strip
// on the Dock and the menu bar above; 1440 × 900. Selects that friend in the model.
SheetItem hero(AppModel& model, Instant now);
// The strip on the Dock with the pointer on one friend; 1000 × 262.
SheetItem strip(AppModel& model);
// The strip of the strip picture, and where its pointer's tip goes: none without the target
// friend or without a cell for it.
MarketingStrip stripOf(AppModel& model);
std::optional<Point> stripPointer(const MarketingStrip& strip);
// The menu bar with its menu open below it; 470 wide.
SheetItem menu(AppModel& model, Instant now);
// A card for each state of the state chart, in three columns; 788 × 800.
SheetItem states(Instant now);

}  // namespace Marketing
