/*
 * Builds a top-level window round a content widget and works out where it stands. `host` hands the
 * window over hidden, with its layout already applied, so `centre` may follow before the first
 * show.
 */
#include "Prompts/WindowFrame.h"

#include <QScreen>
#include <QString>
#include <QVBoxLayout>

namespace WindowFrame {

std::unique_ptr<QWidget> host(std::unique_ptr<QWidget> content, const std::string& title,
                              Sizing sizing) {
  auto window = std::make_unique<QWidget>(
      nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout makes the content a child of the window, which deletes it from then on.
  layout->addWidget(content.release());
  window->setWindowTitle(QString::fromStdString(title));
  if (sizing == Sizing::byContent) layout->setSizeConstraint(QLayout::SetFixedSize);
  // Applies the constraint now, not at the first show, so that sizing and centring see it.
  layout->activate();
  return window;
}

void centre(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // `move` places the frame's corner, so a title bar counts in the centring.
    window.move(frame.topLeft());
  }
}

}  // namespace WindowFrame
