/*
 * Runs the desktop strip's panel from start() to stop(). Signals from the settings, the model and
 * the system pass through the trackers of arm() or go straight to relayout() and restack().
 * relayout() chooses a placement and hands it to the state, the model and the panel; updateHover()
 * then works out from that placement and the cursor what is hovered and whether clicks pass
 * through. A timer polls the cursor too, since the pointer can move where no event reaches the
 * app. A stopped overlay can't be started again.
 */
#include "Strip/Controller/DesktopOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "Filters/WaitingFilter.h"
#include "L10n/Localizer.h"
#include "Model/AppModel.h"
#include "Motion/ArtTime.h"
#include "Platform/DesktopChanges.h"
#include "Platform/ScreenSource.h"
#include "Platform/Screens.h"
#include "Platform/StripWindows.h"
#include "Strip/Controller/OverlayRoot.h"
#include "Strip/Controller/StripHover.h"
#include "Strip/Controller/StripLayout.h"
#include "Strip/HoverPoll.h"
#include "Strip/OverlayGeometry.h"
#include "Strip/Picture/StripFoldBadge.h"
#include "Strip/Picture/StripHintPill.h"
#include "Strip/Window/OverlayPanel.h"
#include "Time/SteadySeconds.h"

Q_LOGGING_CATEGORY(stripLog, "Tovabrook.strip")

namespace {

constexpr int restackDelayMs = 100;

// A check that runs `act` only when `read` gives another value than it last gave.
template <typename Value>
std::function<void()> onChange(std::function<Value()> read, std::function<void()> act) {
  // The value is shared because the tracker copies the check for each queued run; a value held in
  // the closure itself would be updated in the copy and lost. It is first read here, so only
  // changes after arming count.
  auto last = std::make_shared<Value>(read());
  return [read = std::move(read), act = std::move(act), last] {
    Value now = read();
    if (now == *last) return;
    *last = std::move(now);
    // The new value is already stored, so a check set off by `act` itself doesn't act on the same
    // change twice.
    act();
  };
}

// Fills only the hooks the caller left empty. The default clock keeps a reference to the model,
// which must therefore outlive the desk.
DesktopOverlay::Desk withDefaults(DesktopOverlay::Desk desk, const AppModel& model) {
  if (!desk.artNow) desk.artNow = [&model] { return ArtTime::at(model.now()); };
  if (!desk.cursor) desk.cursor = [] { return QCursor::pos(); };
  if (!desk.primary) desk.primary = Screens::primaryGeometry;
  if (!desk.appActive)
    desk.appActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
  if (!desk.uptime) desk.uptime = SteadySeconds::now;
  // Qt knows the buttons only from the events it got, so a release outside the app would go
  // unseen; the window manager's server knows. Without one Qt's word is all there is.
  if (!desk.leftButtonDown)
    desk.leftButtonDown = [windows = desk.windows] {
      const std::optional<bool> held = windows ? windows->leftButtonDown() : std::nullopt;
      return held.value_or(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
    };
  return desk;
}

}  // namespace

// Folding gets callbacks, not copies, so it sees the placement and visibility of the moment it
// asks. The panel test makes the last one false before start() and after stop().
DesktopOverlay::DesktopOverlay(AppModel& model, Desk desk)
    : model_(model),
      desk_(withDefaults(std::move(desk), model)),
      carry_(model, state_, desk_.artNow),
      folding_(model, state_, desk_.artNow,
               {[this] { relayout(); }, [this]() -> const OverlayPlacement& { return placement_; },
                [this] { return panel_ && panel_->isVisible(); }}) {}

DesktopOverlay::~DesktopOverlay() { stop(); }

bool DesktopOverlay::available() {
  const QString platform = QGuiApplication::platformName();
  return platform == "xcb" || platform == "offscreen";
}

double DesktopOverlay::dockInset() {
  return OverlayGeometry::hiddenDockInset(std::nullopt, std::nullopt);
}

void DesktopOverlay::start() {
  // A second call while running does nothing, and neither does one after stop().
  if (panel_ || stopped_) return;
  if (!available()) {
    qCInfo(stripLog) << "The strip is unavailable on this display server";
    return;
  }
  // Receiver for the connections and timers made here; destroying it in stop() also cancels queued
  // single shots that still wait on it.
  context_ = std::make_unique<QObject>();
  QObject* context = context_.get();

  panel_ = new OverlayPanel(desk_.artNow, desk_.states, desk_.windows,
                            desk_.frames ? desk_.frames() : nullptr);
  noteSurface();
  root_ = new OverlayRoot(model_, state_, panel_->view(), panel_);
  // Asking costs a round trip to the server, so it follows only changes of the drawing, not
  // every pass that feeds the same friends again.
  connect(root_, &OverlayRoot::fed, context, [this](bool drawingChanged) {
    if (drawingChanged) noteSurface();
    panel_->scheduleFrame();
  });
  // The panel's callbacks are plain functions, not connections, so destroying context_ doesn't cut
  // them; the guarded pointer does that job.
  QPointer<DesktopOverlay> self(this);
  panel_->onMouse = [self] {
    if (self) self->updateHover(true);
  };
  panel_->onPress = [self](QMouseEvent& event, int clickCount) {
    return self && self->handlePress(event, clickCount);
  };
  // Assistive technology presses the same targets a click lands on, to the same effect.
  panel_->view().onActivate([self](const StripTarget& target) {
    if (self) self->activate(target);
  });

  const auto restackNow = [this] { restack(); };
  tokens_.push_back(
      connect(desk_.screens, &ScreenSource::changed, context, [this] { relayout(); }));
  if (desk_.desktopChanges)
    tokens_.push_back(
        connect(desk_.desktopChanges.get(), &DesktopChanges::changed, context, restackNow));
  tokens_.push_back(connect(qApp, &QGuiApplication::applicationStateChanged, context, restackNow));
  tokens_.push_back(connect(qApp, &QGuiApplication::focusWindowChanged, context, restackNow));
  // The filter sits on the application and sees events for all its objects, so eventFilter() has
  // to stay quick.
  qApp->installEventFilter(this);

  // The trackers take their starting values first. Folding starts before friendsChanged(), which
  // returns early when the setting and folding_ disagree.
  arm();
  folding_.start();
  friendsChanged();
  poll_ = new QTimer(context);
  poll_->setSingleShot(true);
  poll_->setTimerType(Qt::CoarseTimer);
  connect(poll_, &QTimer::timeout, context, [this] {
    const double seconds = pollCursor();
    // Single shot, because each pass decides the wait before the next: 0.05 s gives 50 ms. The
    // pointer is tested again since the pass may have led to stop().
    if (poll_) poll_->start(static_cast<int>(std::lround(seconds * 1000)));
  });
  startPolling();
}

// The trackers, in the order the strip arms them.
void DesktopOverlay::arm() {
  AppModel& model = model_;
  AppSettings& settings = model.settings();
  QObject* context = context_.get();
  // Merges bursts: three signals in one turn of the event loop give one check in the next, when
  // all the values have settled. The flag is cleared before the check, so a signal raised during
  // it queues another.
  const auto tracker = [this, context](std::function<void()> check) {
    auto pending = std::make_shared<bool>(false);
    return [this, context, pending, check = std::move(check)] {
      if (*pending) return;
      *pending = true;
      QTimer::singleShot(0, context, [this, pending, check] {
        *pending = false;
        if (panel_) check();
      });
    };
  };
  // Keeps each connection so that stop() can cut it.
  const auto watch = [this, context](auto* sender, auto signal, const std::function<void()>& fire) {
    tokens_.push_back(connect(sender, signal, context, fire));
  };
  const auto relayoutNow = [this] { relayout(); };
  const auto relayoutOn = [&](auto signal, auto read) {
    using Value = decltype(read());
    watch(&settings, signal, tracker(onChange<Value>(read, relayoutNow)));
  };

  // Both signals share one tracker, so a change that raises both still leads to a single check.
  const auto friends = tracker(onChange<std::vector<Friend>>(
      [&model] { return model.stripFriends(); }, [this] { friendsChanged(); }));
  watch(&model.stripLineup(), &StripLineup::changed, friends);
  watch(&settings, &AppSettings::stripFoldedChanged, friends);
  relayoutOn(&AppSettings::stripOffsetChanged, [&settings] { return settings.stripOffset(); });
  // A strip at home on a display of its own stores that display alone, so putting it back on
  // the Dock changes only the screen.
  relayoutOn(&AppSettings::stripScreenChanged, [&settings] { return settings.stripScreen(); });
  relayoutOn(&AppSettings::showStripNamesChanged,
             [&settings] { return settings.showStripNames(); });
  relayoutOn(&AppSettings::stripDirectionChanged,
             [&settings] { return settings.stripDirection(); });
  relayoutOn(&AppSettings::stripRowsChanged, [&settings] { return settings.stripRows(); });
  relayoutOn(&AppSettings::stripSizeChanged, [&settings] { return settings.stripSize(); });

  lastLineup_ = lineup();
  // The new ids are stored even while unfolded, so folding later doesn't make an old change look
  // new. Only the folded strip needs a relayout from here.
  const auto lineupCheck = tracker([this] {
    std::vector<std::string> now = lineup();
    if (now == lastLineup_) return;
    lastLineup_ = std::move(now);
    if (folding_.folded()) relayout();
  });
  watch(&model.stripLineup(), &StripLineup::changed, lineupCheck);
  watch(&settings, &AppSettings::stripFoldedChanged,
        tracker(onChange<bool>([&settings] { return settings.stripFolded(); },
                               [this] { folding_.foldedChanged(); })));
  relayoutOn(&AppSettings::stripHiddenChanged, [&settings] { return settings.stripHidden(); });
  // Compares with the badge last laid out, and only while folded and at rest; during a fold or
  // unfold the check leaves the placement alone.
  const auto badgeCheck = tracker([this, &model] {
    if (!folding_.folded() || state_.fold().kind() != FoldPhase::Kind::none) return;
    if (AppModel::badge(model.store().friends.value(), true) != shownBadge_) relayout();
  });
  watch(&model, &AppModel::storeFriendsChanged, badgeCheck);
  watch(&settings, &AppSettings::stripFoldedChanged, badgeCheck);
  relayoutOn(&AppSettings::themeChanged, [&settings] { return settings.theme(); });
}

// Order is part of the comparison: the same friends in another order count as a new lineup.
std::vector<std::string> DesktopOverlay::lineup() const {
  std::vector<std::string> ids;
  for (const Friend& shown : model_.stripLineup().shown()) ids.push_back(shown.id);
  return ids;
}

// Polling and connections end first, so nothing can call back while the rest is taken down. The
// destructor comes here even after an explicit stop(), hence the null tests.
void DesktopOverlay::stop() {
  if (poll_) poll_->stop();
  // Cleared by hand, as the timer belongs to context_ and is destroyed with it below.
  poll_ = nullptr;
  for (const QMetaObject::Connection& token : tokens_) disconnect(token);
  tokens_.clear();
  // The application object may already be gone when the destructor gets here.
  if (qApp) qApp->removeEventFilter(this);
  context_.reset();
  press_ = StripPress();
  carry_.forget();
  folding_.stop();
  state_.setShowFoldButton(false);
  if (panel_) {
    panel_->hide();
    delete panel_.data();
  }
  root_ = nullptr;
  desk_.desktopChanges.reset();
  stopped_ = true;
}

void DesktopOverlay::friendsChanged() {
  // The setting has changed but folding has not taken it up yet; laying out now would mix the two.
  // foldedChanged() has its own tracker for that step.
  if (model_.settings().stripFolded() != folding_.folded()) return;
  const Shown now{static_cast<int>(model_.stripFriends().size()), model_.stripHint()};
  // Placement depends on the number of friends, not on who they are: if one of five is replaced by
  // another, the cells stay and only the hover is worked out again. An empty inset means nothing
  // was laid out yet and forces a relayout.
  if (now == shown_ && shownDockInset_ && dockInset() == *shownDockInset_) {
    updateHover(false);
    return;
  }
  relayout();
}

void DesktopOverlay::relayout() {
  if (!panel_) return;
  AppSettings& settings = model_.settings();
  shown_ = {static_cast<int>(model_.stripFriends().size()), model_.stripHint()};
  const double inset = dockInset();
  shownDockInset_ = inset;

  const std::optional<ScreenInfo> screen = carry_.screenAmong(desk_.screens->screens());
  // With no screen to go to, the last placement stays in force.
  if (!screen) return;

  const AppTheme theme = settings.theme();
  const FoldPhase fold = state_.fold();
  const std::vector<Friend>& friends = model_.store().friends.value();
  const StripLineup& lineup = model_.stripLineup();
  const std::optional<std::int64_t>& hint = lineup.hint();
  const double scale = settings.stripSize().scale();
  const Size hintSize =
      hint ? StripHintPill::size(WaitingFilter::pillText(*hint, theme, Localizer::current()), theme,
                                 scale)
           : Size{};

  StripMode mode;
  mode.folded = folding_.folded();
  mode.fold = fold;
  mode.badge = AppModel::badge(friends, true);
  if (mode.badge) mode.badgeSize = StripFoldBadge::size(*mode.badge, theme, scale);
  mode.hidden = settings.stripHidden();
  const bool folding = fold.kind() == FoldPhase::Kind::folding;
  // Remembers the badge for the tracker's comparison. While unfolded or still folding it is empty.
  shownBadge_ = folding_.folded() && !folding ? mode.badge : std::nullopt;

  const OverlayPlacement next = StripLayout::choose(
      *screen, shape(), theme, static_cast<int>(lineup.shown().size()),
      hint ? std::optional<int>(static_cast<int>(*hint)) : std::nullopt, hintSize, inset, mode);

  placement_ = next;
  // A fold button that has given way to the badge, or has no place in the new layout, must not
  // stay switched on.
  if (next.badge || !next.foldButtonRect) state_.setShowFoldButton(false);
  Rect cells = Rect::null();
  // The model gets the bounding box, gaps included: cells spanning 0 to 40 and 50 to 90 give 0 to
  // 90.
  for (const Rect& cell : next.cells) cells = cells.united(cell);
  model_.stripFrame = next.cells.empty() ? std::nullopt : std::optional<Rect>(cells);
  model_.stripEdge = next.edge;
  // placement_ is replaced on every pass, the state's copy only when the drawing differs, so a
  // pass that changes nothing visible doesn't set off its followers.
  if (!next.sameDrawing(state_.placement())) state_.setPlacement(next);

  if (!next.cells.empty()) {
    // Rounds outward to whole pixels: edges at 10.4 and 50.2 become 10 and 51, so no part of the
    // drawing is cut off.
    const QRect frame = Screens::toQt(next.panelFrame, desk_.primary()).toAlignedRect();
    if (panel_->geometry() != frame) panel_->setGeometry(frame);
    if (!panel_->isVisible()) panel_->orderFront();
  } else {
    // The drag ends here with nothing written, so no part of it may outlive it: a screen it
    // crossed to would hold the strip there when it shows again.
    press_ = StripPress();
    carry_.forget();
    state_.setDrag(std::nullopt);
    state_.setGrabbed(std::nullopt);
    panel_->hide();
    // eventFilter() updates this flag only while the panel is visible, so hiding it has to clear
    // the flag here or an old value would stick.
    model_.gate().setOverlayOccluded(false);
  }
  // The cells may have moved under a resting cursor.
  updateHover(false);
}

// Works out where the strip would stand unfolded with no stored offset. At least one cell is
// assumed, so an empty strip still asks for a layout of 1, not 0. The result is the top left
// corner of all cells together, or none if the layout yields no cells.
std::optional<Point> DesktopOverlay::home(const ScreenInfo& screen) const {
  StripShape atHome = shape();
  atHome.offset.reset();
  const int count = std::max(1, static_cast<int>(placement_.cells.size()));
  const OverlayPlacement placement = StripLayout::unfolded(
      screen, atHome, model_.settings().theme(), count, std::nullopt, {}, dockInset());
  if (placement.cells.empty()) return std::nullopt;
  Rect cells = Rect::null();
  for (const Rect& cell : placement.cells) cells = cells.united(cell);
  return Point{cells.minX(), cells.minY()};
}

StripShape DesktopOverlay::shape() const {
  const AppSettings& settings = model_.settings();
  StripShape shape;
  // An offset being carried wins over the stored one, so the layout follows a drag before anything
  // is saved.
  shape.offset = carry_.offset() ? carry_.offset() : settings.stripOffset();
  shape.names = settings.showStripNames();
  shape.direction = settings.stripDirection();
  shape.rows = settings.stripRows();
  shape.size = settings.stripSize();
  return shape;
}

// Without the window manager's parts the panel cannot be cut, so it is drawn as if blended.
void DesktopOverlay::noteSurface() {
  const bool cut = desk_.windows && !desk_.windows->compositing();
  state_.setSurface(cut ? Surface::opaque : Surface::blended);
}

// Finds the app's focused window if the strip should give way to it: visible, titled, a normal
// window or dialog, and not itself kept on top. Popups and frameless windows yield null, so the
// strip stays above them.
QWidget* DesktopOverlay::ownFrontWindow() const {
  if (!desk_.appActive()) return nullptr;
  const QWindow* focus = QGuiApplication::focusWindow();
  if (!focus) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // `focus` is not null, so a widget without a window handle is skipped here and the handle can
    // be used below.
    if (window == panel_ || window->windowHandle() != focus || !window->isVisible()) continue;
    const Qt::WindowFlags flags = window->windowHandle()->flags();
    const Qt::WindowType type = window->windowType();
    const bool titled =
        !flags.testFlag(Qt::FramelessWindowHint) && (type == Qt::Window || type == Qt::Dialog);
    if (titled && !flags.testFlag(Qt::WindowStaysOnTopHint)) return window;
  }
  return nullptr;
}

void DesktopOverlay::keepOnTop() {
  if (!panel_) return;
  if (QWidget* front = ownFrontWindow()) {
    // The flag goes first, as a window kept on top would not stay below an ordinary one.
    panel_->setStaysOnTop(false);
    if (!placement_.cells.empty()) panel_->stackBelow(*front);
  } else {
    panel_->setStaysOnTop(true);
    // An empty placement has hidden the panel, and bringing it to the front would show it again.
    if (!placement_.cells.empty()) panel_->orderFront();
  }
  updateHover(false);
}

void DesktopOverlay::fold() { folding_.fold(); }

void DesktopOverlay::unfold() { folding_.unfold(); }

void DesktopOverlay::restack() {
  keepOnTop();
  // The stacking may change without the dock inset changing; the full layout runs only when the
  // inset differs from the one last used.
  if (panel_ && (!shownDockInset_ || dockInset() != *shownDockInset_)) relayout();
}

Point DesktopOverlay::cursor() const { return Screens::fromQt(desk_.cursor(), desk_.primary()); }

std::optional<StripTarget> DesktopOverlay::targetAt(Point at) const {
  return StripHover::targetAt(placement_, at, state_.showFoldButton(), state_.fold(),
                              model_.stripFriends());
}

void DesktopOverlay::updateHover(bool checkStale) {
  if (!panel_) return;
  if (checkStale) dropStalePress();
  // During a press the panel must keep receiving the mouse, even off its targets, and the hover
  // stays as it was. A stale press is dropped just before, if asked, so that it can't hold the
  // panel in this state.
  if (press_.isActive()) {
    panel_->setClickThrough(false);
    return;
  }
  const StripHover::Hover hover = StripHover::at(placement_, cursor(), panel_->isVisible(),
                                                 state_.fold(), model_.stripFriends());
  state_.setShowFoldButton(hover.showFoldButton);
  // No global pointer watch tells the strip when the cursor arrives, so the window itself keeps
  // the clicks over the targets: the first one is never lost to the window below.
  panel_->setTargets(StripHover::targetArea(placement_, hover.showFoldButton, state_.fold(),
                                            model_.stripFriends()));
  panel_->setClickThrough(hover.clickThrough);
  state_.setHovered(hover.hovered);
}

void DesktopOverlay::startPolling() {
  if (poll_) poll_->start(0);
}

double DesktopOverlay::pollCursor() {
  // Without a panel there is nothing to hover, so the slowest pace named here is enough.
  if (!panel_) return HoverPoll::idle;
  const bool shown = panel_->isVisible() && !model_.gate().overlayPaused();
  const Rect area = StripHover::stripArea(placement_);
  const Point at = cursor();
  const double interval = HoverPoll::interval(at, area, shown, desk_.appActive());
  // Most of the work is skipped when the cursor's position and the current hover state call for no
  // update; the interval is returned either way.
  if (shown && StripHover::pollUpdates(
                   at, area, {state_.showFoldButton(), panel_->clickThrough(), state_.hovered()}))
    updateHover(true);
  return interval;
}

// Only watches: it returns false on every path, so no event is withheld from its receiver.
bool DesktopOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (panel_ && watched == panel_->windowHandle()) {
    if (event->type() == QEvent::Expose && panel_->isVisible())
      model_.gate().setOverlayOccluded(!panel_->windowHandle()->isExposed());
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove: {
      // Qt delivers a move to the native window and then to the widget; counting only the widget's
      // avoids doing the work twice.
      if (!watched->isWidgetType()) break;
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      // With the left button reported down the press is real, so the check for a stale one is left
      // out.
      updateHover(!mouse->buttons().testFlag(Qt::LeftButton));
      break;
    }
    case QEvent::Close: {
      const auto* widget = qobject_cast<const QWidget*>(watched);
      if (widget && widget->isWindow() && widget != panel_ && context_) {
        QPointer<DesktopOverlay> self(this);
        // The filter runs before the window handles its close event, so the window still counts as
        // visible and focused. After 100 ms the stacking is judged without it.
        QTimer::singleShot(restackDelayMs, context_.get(), [self] {
          if (self) self->keepOnTop();
        });
      }
      break;
    }
    default:
      break;
  }
  return false;
}
