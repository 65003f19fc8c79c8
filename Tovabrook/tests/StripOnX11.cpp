// The strip on a real X server, driven by the X11 strip test: three friends on the bottom of the
// screen, read through the desktop's own cursor, buttons and clock. It prints the middle of each
// cell in the screen's coordinates and "ready", then answers each command it reads: "sync"
// handles the events that have come ("ok"), "hover" waits until the panel takes the mouse ("ok"
// or "fail"), "state" tells the strip's offset, how many friends were entered and how many
// sounds played, "window" the panel's window.

#include <iostream>
#include <memory>
#include <string>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ModelFixture.h"
#include "Platform/QtScreenSource.h"
#include "Platform/Screens.h"
#include "Platform/X11/RootPropertyWatch.h"
#include "Platform/X11/X11Desktop.h"
#include "Strip/Controller/DesktopOverlay.h"
#include "StripFixture.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ModelFixture fixture;
  AppModel& model = fixture.model();
  std::vector<Friend> friends;
  for (const char* id : {"a", "b", "c"})
    friends.push_back(StripFixture::friendNamed(id, id, CorvelState::working()));
  model.store().friends.set(friends);
  // The app's own desktop, as its delegate makes it.
  QtScreenSource screens;
  DesktopOverlay strip(
      model,
      DesktopOverlay::Desk::of(screens, std::make_shared<X11Desktop>(X11Desktop::ofApplication()),
                               RootPropertyWatch::ofDesktopAndActiveWindow()));
  strip.start();
  if (!strip.panel() || !QTest::qWaitForWindowExposed(strip.panel()->windowHandle())) return 1;
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  for (const Rect& cell : strip.placement().cells) {
    const QPoint at = Screens::toQt(Point{cell.midX(), cell.midY()}, primary).toPoint();
    std::cout << "cell " << at.x() << " " << at.y() << std::endl;
  }
  std::cout << "ready" << std::endl;

  std::string command;
  while (std::getline(std::cin, command)) {
    if (command == "sync") {
      QTest::qWait(50);
      std::cout << "ok" << std::endl;
    } else if (command == "hover") {
      const bool taken = QTest::qWaitFor([&] { return !strip.panel()->clickThrough(); }, 3000);
      std::cout << (taken ? "ok" : "fail") << std::endl;
    } else if (command == "window") {
      std::cout << "window " << strip.panel()->winId() << std::endl;
    } else if (command == "state") {
      QTest::qWait(300);
      const Vector offset = strip.placement().offset;
      const std::optional<Vector> stored = model.settings().stripOffset();
      std::cout << "offset " << offset.dx << " " << offset.dy << " stored "
                << (stored ? std::to_string(static_cast<int>(stored->dx)) : "none") << " entered "
                << model.inFlight().size() << " sounds " << fixture.sounds->played.size()
                << std::endl;
    } else {
      std::cout << "fail" << std::endl;
    }
  }
  return 0;
}
