/*
 * Shows the model's toast in a small window of its own, placed by the strip or, without a strip
 * frame, low on a screen. show() replaces the panel that is up: it builds the view, settles its
 * size, cuts the window where nothing composites it, and only then places and shows it. The view's
 * buttons act on the model, while close() retires the panel. Screens and window helpers come in
 * through the desk.
 */
#include "Strip/Toast/FloatingToast.h"

#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "Model/AppModel.h"
#include "Platform/Screens.h"
#include "Platform/StripLevel.h"
#include "Platform/StripWindows.h"
#include "Platform/WindowStates.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/Toast/LetGoToastView.h"
#include "Strip/Window/DrawnRegion.h"

namespace {

constexpr int shadowRoom = 8;
constexpr double bubbleBand = 44;
constexpr double bubbleWidth = 220;
constexpr double gap = 8;
constexpr double bottomInset = 24;

// A frameless window above the strip on every desktop that never takes the focus, so a click
// on its buttons works at once whichever window has the focus.
class ToastPanel : public QWidget {
 public:
  ToastPanel(std::shared_ptr<WindowStates> states, std::shared_ptr<StripWindows> windows)
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
        states_(std::move(states)),
        windows_(std::move(windows)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    StripLevels::set(*this, StripLevel::aboveStrip);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    StripLevels::markShown(*this, states_.get(), windows_.get(), true);
    QWidget::showEvent(event);
  }

 private:
  // Shared so that both live as long as the panel, which is deleted some time after FloatingToast
  // lets go of it.
  std::shared_ptr<WindowStates> states_;
  std::shared_ptr<StripWindows> windows_;
};

}  // namespace

FloatingToast::FloatingToast() : FloatingToast(Desk{}) {}

FloatingToast::FloatingToast(Desk desk) : desk_(std::move(desk)) {
  // Screen sources left empty fall back to the real screens. `windows` may stay null, and show()
  // tests it before using it to cut.
  if (!desk_.screens) desk_.screens = Screens::current;
  if (!desk_.primary) desk_.primary = Screens::primaryGeometry;
}

FloatingToast::~FloatingToast() = default;

Rect FloatingToast::visibleFrame(const std::optional<std::string>& stripScreen,
                                 const std::vector<ScreenInfo>& screens) {
  std::optional<ScreenInfo> screen;
  // A strip screen that is not named or not found gives way to the dock's screen, and without that
  // the frame is empty.
  if (stripScreen) screen = OverlayPlacement::stripScreen(stripScreen, screens);
  if (!screen) screen = OverlayPlacement::dockScreen(screens);
  return screen ? screen->visibleFrame : Rect();
}

Point FloatingToast::origin(Size size, const std::optional<Rect>& stripFrame, DockEdge stripEdge,
                            const Rect& visible) {
  // y runs up here, so adding the inset lifts the toast. One 300 wide on a frame from 0 to 1000
  // starts at x 350.
  if (!stripFrame) return {visible.midX() - size.width / 2, visible.minY() + bottomInset};
  return OverlayGeometry::toastOrigin(size, *stripFrame, stripEdge, visible, bubbleBand,
                                      bubbleWidth, gap);
}

void FloatingToast::show(AppModel& model, const std::optional<Rect>& stripFrame,
                         DockEdge stripEdge) {
  // Done before looking for a toast, so calling show() without one takes the old panel down.
  close();
  const std::optional<LetGoToast>& toast = model.toast();
  if (!toast) return;

  // Without a compositor a translucent window shows black where it draws nothing, so it is cut
  // to what the toast draws, drawn opaque.
  const bool cut = desk_.windows && !desk_.windows->compositing();
  auto panel = std::make_unique<ToastPanel>(desk_.states, desk_.windows);
  auto* layout = new QVBoxLayout(panel.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The callbacks hold the model by reference, so it has to outlive the panel.
  layout->addWidget(new LetGoToastView(
      *toast, model.settings().theme(), [&model] { model.undoToast(); },
      [&model] { model.dismissToast(); }, shadowRoom, cut ? Surface::opaque : Surface::blended,
      panel.get()));
  // The cut and the place both depend on the final size, so it is settled before the panel is
  // shown.
  panel->adjustSize();
  const Size size{static_cast<double>(panel->width()), static_cast<double>(panel->height())};
  // Asking for winId() makes the native window if there is none yet, which lets the cut be in
  // place before the first showing.
  if (cut)
    desk_.windows->cutTo(static_cast<std::uint32_t>(panel->winId()),
                         DrawnRegion::of(*panel, panel->devicePixelRatioF()));

  const Rect visible = visibleFrame(model.settings().stripScreen(), desk_.screens());
  const Point corner = origin(size, stripFrame, stripEdge, visible);
  const QRectF frame =
      Screens::toQt(Rect(corner.x, corner.y, size.width, size.height), desk_.primary());
  panel->move(frame.topLeft().toPoint());
  panel->show();
  panel->raise();
  panel_ = std::move(panel);
}

// The panel goes in a later turn of the loop: its own buttons close it, from inside their click.
void FloatingToast::close() {
  if (!panel_) return;
  panel_->hide();
  // release() empties `panel_` at once without deleting, so another close() does nothing and
  // show() can put up a new panel straight away.
  panel_.release()->deleteLater();
}
