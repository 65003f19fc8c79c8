#include <QMenu>

#include "Model/AppModel.h"
#include "Platform/Screens.h"
#include "Strip/Controller/DesktopOverlay.h"
#include "Strip/Controller/StripContextMenu.h"

bool DesktopOverlay::showMenu(QMouseEvent*, Point at) {
  const std::optional<StripTarget> under = targetAt(at);
  if (!under || !panel_) return false;
  const StripContextMenu::Target target = StripContextMenu::Target::of(*under, model_.settings());
  // The entries run after the menu has closed, and not at all once the strip has stopped.
  const std::unique_ptr<QMenu> menu = StripContextMenu::build(
      target, model_.settings(), context_.get(),
      [this, id = under->friendID()](OverlayMenuItem entry) {
        StripContextMenu::perform(entry, id, model_, {[this] { fold(); }, [this] { unfold(); }});
      });
  menu->exec(Screens::toQt(at, desk_.primary()).toPoint());
  updateHover(false);
  return true;
}
