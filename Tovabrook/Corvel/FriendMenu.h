#pragma once

#include <memory>

#include <QMenu>
#include <QObject>

#include "Friends/Friend.h"

class AppModel;

// The context menu of a friend on the map: enter, take off or put back on the strip, let go.
namespace FriendMenu {

// Built and not shown. Whether the friend is busy is read now; a chosen item acts after the menu
// has closed, and only while `context` lives.
std::unique_ptr<QMenu> build(AppModel& model, const Friend& friendRecord, QObject* context);

}  // namespace FriendMenu
