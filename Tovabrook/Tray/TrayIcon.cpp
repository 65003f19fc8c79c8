/*
 * Keeps the tray image and tooltip in step with the friends' attention flag and the desktop's
 * colour scheme, both of which lead to redraw. Clicks on the icon arrive in activate, which
 * toggles the panel beside the icon or the cursor.
 */
#include "Tray/TrayIcon.h"

#include <utility>

#include <QCursor>
#include <QString>

#include "Tray/MenuBar/MenuBarIcon.h"
#include "Tray/MenuBar/MenuBarLabel.h"
#include "Tray/PanelPlacement.h"

TrayIcon::TrayIcon(const std::vector<Friend>& friends, std::optional<QDBusConnection> sessionBus,
                   QObject* parent)
    : QObject(parent),
      appearance_(std::move(sessionBus)),
      attention_(MenuBarLabel::attention(friends)) {
  redraw();
  connect(&appearance_, &AppearancePortal::colorSchemeChanged, this, &TrayIcon::redraw);
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::activate);
}

void TrayIcon::noteFriends(const std::vector<Friend>& friends) {
  const bool attention = MenuBarLabel::attention(friends);
  if (attention == attention_) return;
  attention_ = attention;
  redraw();
}

// QSystemTrayIcon does not take ownership of its menu, so contextMenu_ keeps it alive.
void TrayIcon::setContextMenu(std::unique_ptr<QMenu> menu) {
  contextMenu_ = std::move(menu);
  icon_.setContextMenu(contextMenu_.get());
}

// Double and middle clicks are ignored. A context click counts only without a menu, as otherwise
// the panel would open along with it.
void TrayIcon::activate(QSystemTrayIcon::ActivationReason reason) {
  const bool toggles =
      reason == QSystemTrayIcon::Trigger || (reason == QSystemTrayIcon::Context && !contextMenu_);
  if (toggles) panel_.toggle(PanelPlacement::anchor(icon_.geometry(), QCursor::pos()));
}

void TrayIcon::redraw() {
  icon_.setIcon(MenuBarIcon::icon(attention_, MenuBarIcon::fill(appearance_.colorScheme())));
  icon_.setToolTip(QString::fromStdString(MenuBarIcon::description(attention_)));
}
