// The strip's panel on a real X server, driven line by line by the X11 panel test: it shows the
// panel with three friends at the bottom of the screen, prints its window, then carries out each
// command it reads ("through 0|1", "top 0|1", "shown 0|1", "cut", "shot PATH") and answers
// "ok WINDOW" or "fail"; "presses" answers "presses N", the left presses the panel has had.

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "Platform/Screens.h"
#include "Platform/X11/X11Desktop.h"
#include "Strip/Window/OverlayPanel.h"
#include "StripFixture.h"

namespace {

// What the strip draws without a compositor.
OverlayContent opaque(OverlayContent content) {
  content.environment.surface = Surface::opaque;
  return content;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  auto desktop = std::make_shared<X11Desktop>(X11Desktop::ofApplication());
  OverlayPanel panel([] { return StripFixture::now; }, desktop, desktop);
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  const ScreenInfo screen{"X", Screens::fromQt(primary, primary),
                          Rect(0, 70, primary.width(), primary.height() - 95)};
  OverlayContent content = StripFixture::content(
      {StripFixture::friendNamed("a", "하늘", CorvelState::working()),
       StripFixture::friendNamed("b", "바다",
                                 CorvelState::needsAttention(AttentionKind::approval, "허락?"),
                                 CharacterID::macaron),
       StripFixture::friendNamed("c", "Sol", CorvelState::done(), CharacterID::donut)},
      AppTheme::dessert, screen);
  panel.view().setContent(content);
  panel.setGeometry(Screens::toQt(content.placement.panelFrame, primary).toRect());
  int presses = 0;
  panel.onPress = [&presses](const QMouseEvent& event, int) {
    if (event.type() == QEvent::MouseButtonPress) ++presses;
    return false;
  };
  panel.orderFront();
  if (!QTest::qWaitForWindowExposed(panel.windowHandle())) return 1;
  std::cout << "window " << panel.winId() << std::endl;

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    bool done = true;
    if (command == "through")
      panel.setClickThrough(argument == "1");
    else if (command == "top")
      panel.setStaysOnTop(argument == "1");
    else if (command == "shown" && argument == "1")
      panel.orderFront();
    else if (command == "shown")
      panel.hide();
    else if (command == "cut")
      panel.view().setContent(opaque(panel.view().content()));
    else if (command == "shot")
      done = panel.screen()->grabWindow(0).save(QString::fromStdString(argument), "PNG");
    else if (command != "presses")
      done = false;
    QTest::qWait(150);
    if (command == "presses")
      std::cout << "presses " << presses << std::endl;
    else
      std::cout << (done ? "ok " + std::to_string(panel.winId()) : std::string("fail"))
                << std::endl;
  }
  return 0;
}
