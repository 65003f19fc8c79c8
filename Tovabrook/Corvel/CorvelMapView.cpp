/*
 * Turns the model's friends into a painted, clickable map in two steps. An evaluation syncs the
 * walk state with the store, works out who stands and who walks, and arms the wake-ups again;
 * between evaluations, painting and hit testing place everybody from that result and the clock.
 * Signals and hover changes only request an evaluation, which is queued once and run early by code
 * that needs the current picture.
 */
#include "Corvel/CorvelMapView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAccessible>
#include <QMenu>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>

#include "Corvel/FriendMenu.h"
#include "Corvel/MapAccessible.h"
#include "Map/CorvelMap.h"
#include "Map/CorvelMapEffects.h"
#include "Map/MapBell.h"
#include "Model/AppModel.h"
#include "Motion/ArtTime.h"
#include "Motion/PreciseTimerScheduler.h"
#include "Paint/ContinuousRoundedRect.h"

CorvelMapView::Schedulers CorvelMapView::Schedulers::precise() {
  return {std::make_unique<PreciseTimerScheduler>(), std::make_unique<PreciseTimerScheduler>(),
          std::make_unique<PreciseTimerScheduler>(), std::make_unique<PreciseTimerScheduler>()};
}

CorvelMapView::CorvelMapView(AppModel& model, int minRows, SceneKind scene, QWidget* parent)
    : CorvelMapView(model, minRows, scene, Schedulers::precise(), parent) {}

// The walk state and the art time reach the clock through model_, which must stay declared ahead
// of them. The effects' scheduler is handed on to its timeline, while the other three stay in
// schedulers_ to be armed here. A minRows of 0 or less counts as 1.
CorvelMapView::CorvelMapView(AppModel& model, int minRows, SceneKind scene, Schedulers schedulers,
                             QWidget* parent)
    : QWidget(parent),
      model_(model),
      minRows_(std::max(minRows, 1)),
      scene_(scene),
      schedulers_(std::move(schedulers)),
      walk_([this] { return clock(); }),
      artTime_(clock()),
      effects_([this] { return model_.now(); }, {}, [this](double) { update(); },
               std::move(schedulers_.effects)),
      drop_(CorvelDrop::map, model, [](bool) {}),
      holder_(*this, [this] { environmentChanged(); }) {
  // A static, so that the factory is installed once per process however many maps are built.
  static const bool installed = [] {
    QAccessible::installFactory(&MapAccessible::factory);
    return true;
  }();
  (void)installed;
  setMouseTracking(true);
  setAcceptDrops(true);

  const auto trigger = [this] { requestEvaluation(); };
  connect(&model_, &AppModel::storeFriendsChanged, this, trigger);
  connect(&model_, &AppModel::selectionChanged, this, trigger);
  connect(&model_, &AppModel::celebratingChanged, this, trigger);
  connect(&model_, &AppModel::wakingChanged, this, trigger);
  connect(&model_.settings(), &AppSettings::waitingOnlyStripChanged, this, trigger);
  connect(&model_, &AppModel::dropsChanged, this, [this] {
    // The revision is compared so that an evaluation follows only when letting go of the hover
    // changed something.
    const auto before = walk_.hoverRevision;
    underPointer_.reset();
    walk_.setHovered(std::nullopt, walk_.clock());
    if (walk_.hoverRevision != before) requestEvaluation();
  });
  // Run at once, not queued, so that the size, the seats and the spoken order hold from
  // construction on.
  evaluate();
}

CorvelMapView::~CorvelMapView() = default;

double CorvelMapView::clock() const { return ArtTime::at(model_.now()); }

ArtEnvironment CorvelMapView::environment() const { return holder_.applied({}); }

void CorvelMapView::setScale(double scale) {
  // Written as a negation so that NaN, which fails every ordered comparison, is refused along with
  // zero and negative scales.
  if (!(scale > 0) || scale == scale_) return;
  scale_ = scale;
  fitSize();
  update();
}

QSizeF CorvelMapView::naturalSize() const {
  return {CorvelMap::width, CorvelMap::height(evaluation_.rows)};
}

void CorvelMapView::fitSize() {
  const QSizeF size = naturalSize() * scale_;
  // Rounded up so that the map's edge is not cut: a width of 778 at scale 0.75 is 583.5 and gives
  // 584.
  setFixedSize(static_cast<int>(std::ceil(size.width())),
               static_cast<int>(std::ceil(size.height())));
}

const MapEvaluation& CorvelMapView::evaluation() {
  evaluatePending();
  return evaluation_;
}

MapLayers CorvelMapView::layers() {
  evaluatePending();
  // The time drawn is never earlier than the evaluation's own, even if the clock reads less.
  return MapLayers::at(evaluation_, walk_, std::max(clock(), evaluation_.now));
}

std::vector<std::string> CorvelMapView::spokenOrder() {
  evaluatePending();
  return spoken_;
}

std::optional<QRectF> CorvelMapView::boxOf(const std::string& id) {
  const MapLayers now = layers();
  const MapLayers::PlacedFriend* placed = now.placed(id);
  if (!placed) return std::nullopt;
  const QRectF box = placed->box();
  return QRectF(box.topLeft() * scale_, box.size() * scale_);
}

void CorvelMapView::select(const std::string& id) { model_.setSelection(id); }

void CorvelMapView::requestEvaluation() {
  if (pending_) return;
  pending_ = true;
  // Several signals in one turn of the event loop share this one call. If a paint or a pointer
  // event evaluates before it runs, the flag is already down and the call does nothing.
  QMetaObject::invokeMethod(
      this, [this] { evaluatePending(); }, Qt::QueuedConnection);
}

void CorvelMapView::evaluatePending() {
  if (pending_) evaluate();
}

// The order matters: the walks are synced first, the seats published and the evaluation made from
// them, and only then come the size, the spoken order and the wake-ups, which read the evaluation.
// Art time moves ahead of armCharacters(), which counts its wait from it.
void CorvelMapView::evaluate() {
  // Lowered first, so that a request raised during the evaluation queues another one.
  pending_ = false;
  const Instant instant = model_.now();
  const double now = ArtTime::at(instant);
  const ArtEnvironment env = environment();
  const std::vector<Friend>& friends = model_.store().friends.value();
  walk_.sync(friends, now, !env.reduceMotion && !env.paused, model_.arrivals(instant));
  model_.seats = walk_.seats;
  // A friend that went from the map takes the pointer with it; the sync has let it go.
  if (underPointer_ && !walk_.shownSeat(*underPointer_)) underPointer_.reset();

  evaluation_ = MapEvaluation::of(friends, walk_, now, minRows_,
                                  {model_.selection(), model_.settings().waitingOnlyStrip(),
                                   model_.celebrating(), model_.waking()});
  fitSize();

  std::vector<std::string> spoken;
  for (const Friend* f : evaluation_.inMapOrder()) spoken.push_back(f->id);
  // Compared first, so that an evaluation that leaves the order alone announces nothing.
  if (spoken != spoken_) {
    spoken_ = std::move(spoken);
    if (QAccessible::isActive()) {
      QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&reordered);
    }
  }

  advanceArtTime();
  armCharacters();
  followEffects();
  armWalkers();
  armSettle();
  update();
}

// A pause seats everybody and so does its end; any other entry only draws anew.
void CorvelMapView::environmentChanged() {
  const bool paused = environment().paused;
  if (paused != paused_) {
    paused_ = paused;
    // Synced here with walking off, ahead of the queued evaluation, which then finds the friends
    // already seated.
    walk_.sync(model_.store().friends.value(), clock(), false, {});
    ++walk_.revision;
    model_.seats = walk_.seats;
  }
  requestEvaluation();
}

double CorvelMapView::frameInterval() const {
  const QScreen* shown = screen();
  return CorvelTimeline::frameInterval(shown ? shown->refreshRate() : 0);
}

void CorvelMapView::advanceArtTime() {
  const ArtEnvironment env = environment();
  // A frozen time wins over a pause. Paused without one, the art time keeps its last value, so the
  // characters hold their pose.
  if (env.frozenTime)
    artTime_ = *env.frozenTime;
  else if (!env.paused)
    artTime_ = clock();
}

// One wake-up for every character of the map, at the soonest next frame any of them asks for.
void CorvelMapView::armCharacters() {
  schedulers_.characters->cancel();
  const ArtEnvironment env = environment();
  if (env.paused) return;
  const double interval = frameInterval();
  std::optional<double> next;
  // Keeps the soonest time asked for: at art time 10, requests for 10.4, none and 10.2 give a
  // wake-up after 0.2. If no character asks, none is set until the next evaluation.
  const auto take = [&](const MapFriend& view) {
    const std::optional<double> update = view.content(&frames_).nextUpdate(env, artTime_, interval);
    if (update && (!next || *update < *next)) next = update;
  };
  const MapLayers drawn = MapLayers::at(evaluation_, walk_, std::max(clock(), evaluation_.now));
  for (const MapLayers::PlacedFriend& placed : drawn.still) take(placed.view);
  for (const MapLayers::Walker& walker : drawn.walkers) take(walker.placed.view);
  if (!next) return;
  // A time already past waits 0. The wake-up moves the art time before arming again, since the
  // next request is worked out from it.
  schedulers_.characters->wakeAfter(std::max(*next - artTime_, 0.0), [this] {
    advanceArtTime();
    armCharacters();
    update();
  });
}

// The effects keep a timeline of their own, by their own rule: calm, paused or frozen, it stands.
void CorvelMapView::followEffects() {
  const ArtEnvironment env = environment();
  if (env.reduceMotion) {
    effects_.stop();
    return;
  }
  // Given anew at each evaluation, since the rows and the busy level may have changed, and before
  // the start, so that the timeline starts under the current rule.
  effects_.setEnvironment(
      CorvelMapEffects(evaluation_.rows, evaluation_.busyLevel).timelineEnvironment(env));
  effects_.start();
}

void CorvelMapView::armWalkers() {
  schedulers_.walkers->cancel();
  if (environment().paused) return;
  const double now = clock();
  // Each wake-up repaints and asks again, until no running walk is unfinished. Positions come from
  // the clock, so a late frame skips ahead and does not slow a walk.
  const bool moving = std::ranges::any_of(walk_.walks, [now](const auto& entry) {
    return entry.second.running() && entry.second.unfinished(now);
  });
  if (!moving) return;
  schedulers_.walkers->wakeAfter(frameInterval(), [this] {
    update();
    armWalkers();
  });
}

void CorvelMapView::armSettle() {
  schedulers_.settle->cancel();
  const std::optional<double> next = walk_.nextFinish();
  if (!next) return;
  const double wait = *next - clock();
  // Wakes slightly past the finish, so that the clock read then has reached it: a walk with 0.5
  // left wakes after 0.52. One already over is settled without the delay.
  schedulers_.settle->wakeAfter(wait > 0 ? wait + settleDelay : 0, [this] { settleWalks(); });
}

void CorvelMapView::settleWalks() {
  const auto before = walk_.revision;
  walk_.settle(clock());
  // A changed revision leads to an evaluation, which arms the next settling itself; with nothing
  // settled, it has to be armed here or the chain would end.
  if (walk_.revision != before)
    requestEvaluation();
  else
    armSettle();
}

CorvelMapArt CorvelMapView::art(CorvelMapArt::Layer layer) const {
  // The front layer of furniture and signs takes no tint.
  const bool front = layer == CorvelMapArt::Layer::front;
  return {evaluation_.rows,
          evaluation_.busyLevel,
          evaluation_.occupied,
          environment().reduceMotion,
          evaluation_.titles,
          evaluation_.counts,
          layer,
          front ? SceneKind::meadow : scene_};
}

// The order of painting is the depth: standing friends lie under the front layer, walkers with
// their own bubbles above it, and the focused bubbles come last so that nothing covers them.
void CorvelMapView::paintEvent(QPaintEvent*) {
  evaluatePending();
  const ArtEnvironment env = environment();
  const QRectF map(QPointF(0, 0), naturalSize());
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale_, scale_);
  painter.setClipPath(continuousRoundedRect(map, cornerRadius));

  const CorvelMapArt back = art(CorvelMapArt::Layer::back);
  back_.paint(painter, back, map, [&back](QPainter& layer) { back.paint(layer); });
  if (!env.reduceMotion) {
    const CorvelMapEffects effects(evaluation_.rows, evaluation_.busyLevel);
    // Takes the characters' time while the effects' timeline has none of its own.
    effects.paint(painter, effects_.t().value_or(artTime_));
  }

  const MapLayers drawn = MapLayers::at(evaluation_, walk_, std::max(clock(), evaluation_.now));
  for (const MapLayers::PlacedFriend& placed : drawn.still)
    placed.view.paint(painter, placed.topLeft, artTime_, env, &frames_);

  const CorvelMapArt front = art(CorvelMapArt::Layer::front);
  front_.paint(painter, front, map, [&front](QPainter& layer) { front.paint(layer); });

  for (const MapLayers::PlacedBubble& placed : drawn.stillBubbles)
    placed.bubble.paint(painter, placed.bottomCentre);
  for (const QRectF& bell : drawn.bells) MapBell::paint(painter, bell);
  for (const MapLayers::Walker& walker : drawn.walkers) {
    walker.placed.view.paint(painter, walker.placed.topLeft, artTime_, env, &frames_);
    if (walker.bubble) walker.bubble->bubble.paint(painter, walker.bubble->bottomCentre);
  }
  for (const MapLayers::PlacedBubble& placed : drawn.focusedBubbles)
    placed.bubble.paint(painter, placed.bottomCentre);
}

QPointF CorvelMapView::mapPoint(const QMouseEvent& event) const {
  return event.position() / scale_;
}

// underPointer_ is the friend whose box the point was last found in, walk_.pointer the one the
// walk state holds. The two can differ, so each is checked by itself.
void CorvelMapView::hoverAt(std::optional<QPointF> point) {
  evaluatePending();
  const auto before = walk_.hoverRevision;
  const std::optional<std::string> under = point ? layers().friendAt(*point) : std::nullopt;
  if (under != underPointer_) {
    if (underPointer_ && walk_.pointer == underPointer_)
      walk_.setHovered(std::nullopt, walk_.clock());
    underPointer_ = under;
    if (under) walk_.setHovered(under, walk_.clock());
  }
  // Also lets go of a held friend that moved away under a resting pointer.
  if (walk_.pointer) {
    const QRectF held = MapLayers::boxAt(walk_.position(*walk_.pointer, clock()).point)
                            .adjusted(-releaseMargin, -releaseMargin, releaseMargin, releaseMargin);
    if (!point || !held.contains(*point)) walk_.setHovered(std::nullopt, walk_.clock());
  }
  if (walk_.hoverRevision != before) requestEvaluation();
}

void CorvelMapView::mouseMoveEvent(QMouseEvent* event) {
  if (const auto started = press_.moved(event->position().toPoint())) {
    // The event's position dates from before the drag, so it is not used for hovering once the
    // drag has run.
    started->source.exec(this, started->frame, started->pressed, devicePixelRatioF(), environment(),
                         artTime_);
    return;
  }
  hoverAt(mapPoint(*event));
}

void CorvelMapView::mouseReleaseEvent(QMouseEvent* event) {
  press_.release();
  QWidget::mouseReleaseEvent(event);
}

void CorvelMapView::dragEnterEvent(QDragEnterEvent* event) { drop_.enter(*event); }

void CorvelMapView::dragMoveEvent(QDragMoveEvent* event) { drop_.move(*event); }

void CorvelMapView::dragLeaveEvent(QDragLeaveEvent*) { drop_.leave(); }

void CorvelMapView::dropEvent(QDropEvent* event) { drop_.drop(*event); }

void CorvelMapView::leaveEvent(QEvent* event) {
  hoverAt(std::nullopt);
  QWidget::leaveEvent(event);
}

const Friend* CorvelMapView::drawnFriend(const std::string& id) const {
  if (const Friend* still = findFriend(evaluation_.still, id)) return still;
  return findFriend(evaluation_.walkers, id);
}

void CorvelMapView::mousePressEvent(QMouseEvent* event) {
  evaluatePending();
  const std::optional<std::string> id = layers().friendAt(mapPoint(*event));
  const Friend* pressed = id ? drawnFriend(*id) : nullptr;
  if (!pressed) {
    QWidget::mousePressEvent(event);
    return;
  }
  if (event->button() == Qt::LeftButton) {
    // A copy, since the pointer leads into the evaluation, which the next one replaces.
    const Friend picked = *pressed;
    const MapLayers now = layers();
    if (const MapLayers::PlacedFriend* placed = now.placed(picked.id))
      press_.press({picked, MapFriend::characterSize, Qt::AlignTop | Qt::AlignHCenter, 4},
                   placed->box(), mapPoint(*event), event->position().toPoint());
    model_.setSelection(picked.id);
  } else if (event->button() == Qt::RightButton) {
    openMenu(*pressed, event->globalPosition());
  }
}

// Anything but a left double click on a friend goes to QWidget, whose default handles it as a
// press; a right double click on a friend thus opens the menu.
void CorvelMapView::mouseDoubleClickEvent(QMouseEvent* event) {
  evaluatePending();
  const std::optional<std::string> id = layers().friendAt(mapPoint(*event));
  if (event->button() != Qt::LeftButton || !id) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  model_.setSelection(*id);
  model_.perform(SessionAction::enter(), *id, false);
}

void CorvelMapView::openMenu(const Friend& friendRecord, QPointF globalPosition) {
  // popup() returns at once, so the menu has to live on in a member; assigning a new one destroys
  // the last.
  menu_ = FriendMenu::build(model_, friendRecord, this);
  menu_->popup(globalPosition.toPoint());
}
