/*
 * Fills a menu with three items whose callbacks carry the friend's id and strip state by value, so
 * the record passed in need not outlive the call.
 */
#include "Corvel/FriendMenu.h"

#include <string>

#include <QString>

#include "Art/ActionMenuItem.h"
#include "L10n/Localizer.h"
#include "Model/AppModel.h"

namespace FriendMenu {

std::unique_ptr<QMenu> build(AppModel& model, const Friend& friendRecord, QObject* context) {
  const Localizer& localizer = Localizer::current();
  const auto title = [&localizer](const char* text) {
    return QString::fromStdString(localizer.tr(text));
  };
  const std::string id = friendRecord.id;
  const bool stripOut = friendRecord.stripOut;
  const bool busy = model.isBusy(id);
  AppModel* acting = &model;
  auto menu = std::make_unique<QMenu>();

  auto* enter = new ActionMenuItem(
      title("들어가기"), {}, [acting, id] { acting->perform(SessionAction::enter(), id, false); },
      menu.get(), context);
  enter->setEnabled(!busy);
  menu->addAction(enter);
  // Stays enabled while the friend is busy, unlike the other two items. It asks for the opposite
  // of the strip state read when the menu was built: with stripOut true it calls setStripOut with
  // false.
  menu->addAction(new ActionMenuItem(
      title(stripOut ? "줄에 넣기" : "줄에서 빼기"), {},
      [acting, id, stripOut] { acting->setStripOut(id, !stripOut); }, menu.get(), context));
  menu->addSeparator();
  auto* letGo = new ActionMenuItem(
      title("보내 주기"), {}, [acting, id] { acting->letGoNow(id); }, menu.get(), context);
  letGo->setEnabled(!busy);
  menu->addAction(letGo);
  return menu;
}

}  // namespace FriendMenu
