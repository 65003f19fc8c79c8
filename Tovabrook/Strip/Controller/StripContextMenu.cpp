/*
 * Turns what lies under the cursor and the current settings into a `QMenu`, and carries out the
 * entry chosen from it. `Target::of` reduces the situation to flags, `build` makes an item or a
 * submenu for each entry those flags call for, and `perform` maps a chosen entry to a call on the
 * model, the settings or the strip's own steps. Direction, rows and size go round `perform`: their
 * submenus write to the settings themselves. Nothing is kept between calls, so the check marks
 * show the settings as they stood when the menu was built.
 */
#include "Strip/Controller/StripContextMenu.h"

#include <QActionGroup>
#include <QCoreApplication>

#include "Art/ActionMenuItem.h"
#include "Model/AppModel.h"
#include "PromptWindows/WindowPrompts.h"
#include "Settings/AppSettings.h"
#include "Strip/StripRows.h"
#include "Strip/StripSize.h"
#include "Text/EnumText.h"

namespace StripContextMenu {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Every case of the shape, the current one checked; choosing one writes it. The cases are one
// exclusive group, so the style draws them as the radio items they are.
template <typename Shape>
QMenu* shapeSubmenu(const QString& title, Shape current, std::function<void(Shape)> write,
                    QObject* context, QWidget* parent) {
  auto* submenu = new QMenu(ActionMenuItem::literal(title), parent);
  auto* cases = new QActionGroup(submenu);
  cases->setExclusive(true);
  for (const Shape shape : allCases<Shape>()) {
    // `write` and `shape` are captured by value, since the item fires after this function and its
    // loop are gone.
    auto* item = new ActionMenuItem(
        qt(shape.title()), {}, [write, shape] { write(shape); }, submenu, context);
    item->setCheckable(true);
    // Checked before it joins the group: `QActionGroup` takes an action that is already checked as
    // its current one, and unchecks that one when another is chosen.
    item->setChecked(shape == current);
    cases->addAction(item);
    submenu->addAction(item);
  }
  return submenu;
}

// The submenu of an entry that holds a choice among several values, a child of `parent`. Null for
// every other entry, which tells `build` to make a plain item.
QMenu* submenuFor(OverlayMenuItem entry, const QString& title, AppSettings& settings,
                  QObject* context, QWidget* parent) {
  // The writers run after this call has returned, so each carries a copy of this pointer. The
  // settings must outlive any choice still to be delivered.
  AppSettings* stored = &settings;
  switch (entry) {
    case OverlayMenuItem::direction:
      // With no direction stored, the case checked is the one taken from the Dock, so the submenu
      // shows where the strip really runs. Choosing that same case stores it.
      return shapeSubmenu<StripDirection>(
          title, currentDirection(settings),
          [stored](StripDirection shape) { stored->setStripDirection(shape); }, context, parent);
    case OverlayMenuItem::rows:
      return shapeSubmenu<StripRows>(
          title, settings.stripRows(), [stored](StripRows shape) { stored->setStripRows(shape); },
          context, parent);
    case OverlayMenuItem::size:
      return shapeSubmenu<StripSize>(
          title, settings.stripSize(), [stored](StripSize shape) { stored->setStripSize(shape); },
          context, parent);
    default:
      return nullptr;
  }
}

// No value means the entry is not a toggle, which is different from a toggle that is off.
std::optional<bool> checkOf(OverlayMenuItem entry, const AppSettings& settings) {
  if (entry == OverlayMenuItem::toggleNames) return settings.showStripNames();
  if (entry == OverlayMenuItem::toggleWaitingOnly) return settings.waitingOnlyStrip();
  return std::nullopt;
}

}  // namespace

Target Target::of(const StripTarget& under, const AppSettings& settings) {
  Target target;
  switch (under.kind()) {
    case StripTarget::Kind::friendCell:
      target.onFriend = true;
      break;
    case StripTarget::Kind::badge:
      target.folded = true;
      break;
    // The fold button and the hint set neither flag, so their menu depends on `moved` alone.
    case StripTarget::Kind::foldButton:
    case StripTarget::Kind::hint:
      break;
  }
  // Either stored value is enough: a screen stored without an offset still counts as moved.
  target.moved = settings.stripOffset().has_value() || settings.stripScreen().has_value();
  return target;
}

StripDirection currentDirection(const AppSettings& settings) {
  return settings.stripDirection().value_or(settings.dockDirection());
}

std::unique_ptr<QMenu> build(const Target& target, AppSettings& settings, QObject* context,
                             std::function<void(OverlayMenuItem)> choose) {
  auto menu = std::make_unique<QMenu>();
  const AppTheme theme = settings.theme();
  for (const OverlayMenuItem entry :
       OverlayMenuItem::items(target.moved, target.onFriend, target.folded)) {
    if (entry == OverlayMenuItem::separator) {
      menu->addSeparator();
      continue;
    }
    const QString title = qt(entry.title(theme));
    // The submenu is created with the menu as its parent because `addMenu` does not take
    // ownership; this way it is destroyed with the menu.
    if (QMenu* submenu = submenuFor(entry, title, settings, context, menu.get())) {
      menu->addMenu(submenu);
      continue;
    }
    auto* item = new ActionMenuItem(
        title, {}, [choose, entry] { choose(entry); }, menu.get(), context);
    // Tests whether there is a value, not what it is: a toggle that is off comes in here too and
    // becomes checkable and unchecked.
    if (const std::optional<bool> checked = checkOf(entry, settings)) {
      item->setCheckable(true);
      item->setChecked(*checked);
    }
    menu->addAction(item);
  }
  return menu;
}

// `id` is used by enter, showInCorvel, rename, letGo and takeOut; the other entries ignore it.
void perform(OverlayMenuItem entry, const std::string& id, AppModel& model,
             const StripSteps& strip) {
  AppSettings& settings = model.settings();
  switch (entry) {
    case OverlayMenuItem::enter:
      model.perform(SessionAction::enter(), id, false);
      break;
    case OverlayMenuItem::showInCorvel:
      model.reveal(id);
      break;
    case OverlayMenuItem::rename:
      Prompts::showRename(model, id);
      break;
    case OverlayMenuItem::letGo:
      model.letGo(id);
      break;
    case OverlayMenuItem::openCorvel:
      model.openCorvel();
      break;
    case OverlayMenuItem::pastFriends:
      model.openPastFriends();
      break;
    case OverlayMenuItem::legend:
      model.openLegend();
      break;
    case OverlayMenuItem::settings:
      model.openSettings();
      break;
    case OverlayMenuItem::fold:
      // This step and `unfold` must be set when their entries can be chosen, as calling an empty
      // `std::function` throws.
      strip.fold();
      break;
    case OverlayMenuItem::unfold:
      strip.unfold();
      break;
    case OverlayMenuItem::hide:
      model.hideStrip();
      break;
    case OverlayMenuItem::takeOut:
      model.setStripOut(id, true);
      break;
    case OverlayMenuItem::toggleNames:
      // Flips the setting as it is now, not as the menu showed it. If it changed while the menu
      // was open, the new value is the one turned round.
      settings.setShowStripNames(!settings.showStripNames());
      break;
    case OverlayMenuItem::toggleWaitingOnly:
      settings.setWaitingOnlyStrip(!settings.waitingOnlyStrip());
      break;
    case OverlayMenuItem::resetStrip:
      // Clearing the offset clears the screen with it.
      settings.setStripOffset(std::nullopt);
      break;
    case OverlayMenuItem::quit:
      QCoreApplication::quit();
      break;
    // Nothing is left to do: the submenus have written the first three, and a separator has no
    // item that could call `choose`.
    case OverlayMenuItem::direction:
    case OverlayMenuItem::rows:
    case OverlayMenuItem::size:
    case OverlayMenuItem::separator:
      break;
  }
}

}  // namespace StripContextMenu
