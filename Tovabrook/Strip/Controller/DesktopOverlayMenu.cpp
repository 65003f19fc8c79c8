#include <QMenu>

#include "Model/AppModel.h"
#include "Platform/Screens.h"
#include "Strip/Controller/DesktopOverlay.h"
#include "Strip/Controller/StripContextMenu.h"

bool DesktopOverlay::showMenu(QMouseEvent*, Point at) {
  const std::optional<std::string> id = friendID(at);
  if (!id || !panel_) return false;
  const StripContextMenu::Target target = StripContextMenu::Target::of(*id, model_.settings());
  // The entries run after the menu has closed, and not at all once the strip has stopped.
  const std::unique_ptr<QMenu> menu = StripContextMenu::build(
      target, model_.settings(), context_.get(), [this, id = *id](OverlayMenuItem entry) {
        StripContextMenu::perform(entry, id, model_, {[this] { fold(); }, [this] { unfold(); }});
      });
  menu->exec(Screens::toQt(at, desk_.primary()).toPoint());
  updateHover(false);
  return true;
}
