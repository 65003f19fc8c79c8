#pragma once

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>

#include "BusWait.h"
#include "ModelFixture.h"
#include "Tray/MenuBar/MenuBarContent.h"
#include "Tray/TrayPanel.h"
#include "WidgetPictures.h"

// The tray panel opened with the menu-bar content of a fixture's model, counting the quits asked
// of it. The model's windows are plain labels.
class MenuPanel {
 public:
  explicit MenuPanel(ModelFixture& fixture) {
    AppModel& model = fixture.model();
    AppWindows::Makers& makers = fixture.appWindows().makers;
    makers.corvel = [](AppModel&) { return std::make_unique<QLabel>("corvel"); };
    makers.settingsView = [](AppModel&) { return std::make_unique<QLabel>("settings"); };
    makers.pastFriendsView = [](AppModel&, std::function<void()>) {
      return std::make_unique<QLabel>("past friends");
    };
    panel.setContentMaker(
        [this, &model] { return std::make_unique<MenuBarContent>(model, [this] { ++quits; }); });
    toggle();
    settle();
  }

  // A click on the tray icon.
  void toggle() { panel.toggle(anchor); }

  MenuBarContent& content() { return *static_cast<MenuBarContent*>(panel.content()); }

  // Runs the layout requests and the deferred deletions that changes leave behind.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  QImage picture(const std::string& name) {
    settle();
    const QImage image = renderOverWhite(panel, 2);
    keepWidgetPicture(image, name);
    return image;
  }

  bool waitActive() {
    return waitFor([this] { return panel.isActiveWindow(); });
  }

  const QRect anchor{400, 0, 24, 24};
  // The panel's monotonic clock, which the test steps.
  double panelSeconds = 100;
  TrayPanel panel{[this] { return panelSeconds; }};
  int quits = 0;
};
