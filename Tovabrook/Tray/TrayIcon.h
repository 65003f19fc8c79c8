#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include "Friends/Friend.h"
#include "Platform/AppearancePortal.h"
#include "Tray/TrayPanel.h"

// The app's icon in the desktop's tray: the mark with the attention dot while a friend needs the
// user, its tooltip, and the popup panel it opens. Belongs to the running app, never to the model.
// Main thread only.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // `sessionBus` reaches the settings portal, whose light or dark preference colours the mark.
  TrayIcon(const std::vector<Friend>& friends, std::optional<QDBusConnection> sessionBus,
           QObject* parent = nullptr);

  // Puts the icon into the tray host, when the desktop has one.
  void show() { icon_.show(); }

  // The friends as the store just published them; the image is rebuilt only when attention flips.
  void noteFriends(const std::vector<Friend>& friends);

  // What the panel shows; until it is set a click does nothing.
  void setPanelContent(TrayPanel::ContentMaker maker) { panel_.setContentMaker(std::move(maker)); }
  // The menu a right click shows; until it is set a right click works as a left one, as some
  // tray hosts send only one kind of click.
  void setContextMenu(std::unique_ptr<QMenu> menu);

  bool attention() const { return attention_; }
  const QSystemTrayIcon& systemIcon() const { return icon_; }
  TrayPanel& panel() { return panel_; }

 public slots:
  void activate(QSystemTrayIcon::ActivationReason reason);

 private:
  void redraw();

  AppearancePortal appearance_;
  // Outlives the icon that points at it.
  std::unique_ptr<QMenu> contextMenu_;
  QSystemTrayIcon icon_;
  TrayPanel panel_;
  bool attention_;
};
