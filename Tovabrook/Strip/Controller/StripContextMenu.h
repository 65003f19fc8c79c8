#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QMenu>

#include "Strip/OverlayMenuItem.h"
#include "Strip/StripDirection.h"
#include "Strip/StripTarget.h"

class AppModel;
class AppSettings;

// The strip's context menu: which entries it shows for the target under the cursor, and what
// each does once chosen.
namespace StripContextMenu {

// What the menu derives from what lies under the cursor, a friend or one of the strip's own
// controls, and from the settings.
struct Target {
  bool onFriend = false;
  bool folded = false;
  // Dragged away from its place on the Dock, or onto another screen.
  bool moved = false;

  static Target of(const StripTarget& under, const AppSettings& settings);
};

// The strip's own steps that the menu offers besides the model's.
struct StripSteps {
  std::function<void()> fold;
  std::function<void()> unfold;
};

// The stored direction, else the one the strip takes from the Dock.
StripDirection currentDirection(const AppSettings& settings);

// The menu for the target, built and not shown. A chosen entry runs `choose` with it, and a
// chosen direction, rows or size is written to the settings, each in a later turn of the event
// loop and only while `context` lives.
std::unique_ptr<QMenu> build(const Target& target, AppSettings& settings, QObject* context,
                             std::function<void(OverlayMenuItem)> choose);

// What a chosen entry does for the friend `id`; empty under a control, whose menu has no entry
// of a friend's.
void perform(OverlayMenuItem entry, const std::string& id, AppModel& model,
             const StripSteps& strip);

}  // namespace StripContextMenu
