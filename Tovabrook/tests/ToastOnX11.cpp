// The toast's panel on a real X server, for the X11 toast test: it offers the hidden strip's
// toast through the model, prints where its undo and close buttons stand on the screen, then
// answers each line it reads: "state" with "hidden 0|1 toast 0|1", "again" by offering the toast
// once more and printing the buttons again.

#include <iostream>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "ModelFixture.h"
#include "Platform/Screens.h"
#include "Platform/X11/X11Desktop.h"
#include "Strip/Toast/LetGoToastView.h"

namespace {

void printButton(const char* name, const QAbstractButton& button) {
  const QPoint centre = button.mapToGlobal(button.rect().center());
  std::cout << name << ' ' << centre.x() << ' ' << centre.y() << std::endl;
}

bool printButtons(const FloatingToast& toast) {
  QWidget* panel = toast.panel();
  if (!panel || !QTest::qWaitForWindowExposed(panel->windowHandle())) return false;
  const auto* view = panel->findChild<LetGoToastView*>();
  if (!view || !view->undoButton()) return false;
  printButton("undo", *view->undoButton());
  printButton("close", *view->closeButton());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  auto desktop = std::make_shared<X11Desktop>(X11Desktop::ofApplication());
  ModelFixture fixture;
  fixture.toastPanel =
      std::make_shared<FakeFloatingToast>(FloatingToast::Desk{{}, {}, desktop, desktop});
  AppModel& model = fixture.model();
  model.hideStrip();
  if (!printButtons(*fixture.toastPanel)) return 1;

  std::string line;
  while (std::getline(std::cin, line)) {
    QTest::qWait(150);
    if (line == "state") {
      std::cout << "hidden " << model.settings().stripHidden() << " toast "
                << model.toast().has_value() << std::endl;
    } else if (line == "again") {
      model.hideStrip();
      if (!printButtons(*fixture.toastPanel)) return 1;
    }
  }
  return 0;
}
