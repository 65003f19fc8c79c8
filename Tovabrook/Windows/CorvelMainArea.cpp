/*
 * Swaps the main area's child widgets to match the theme, the scene and the empty state, and
 * places them by hand. Signals from the settings and the model, and the timer, lead to the follow
 * functions, which compare what is wanted with what was last built and rebuild only on a
 * difference.
 */
#include "Windows/CorvelMainArea.h"

#include <cmath>

#include "Corvel/BoardFooterBand.h"
#include "Corvel/SessionBoard.h"
#include "Model/AppModel.h"
#include "Windows/CorvelMapArea.h"

namespace {

// Later, since what asked for the change may be one of its widgets.
template <typename Widget>
void retire(Widget*& widget) {
  // Deletion waits for the event loop, so the old widget is hidden at once to keep it from showing
  // beside its replacement. Clearing the pointer makes layOut() skip it.
  if (!widget) return;
  widget->hide();
  widget->deleteLater();
  widget = nullptr;
}

}  // namespace

CorvelMainArea::CorvelMainArea(AppModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      tickTime_(model.now()),
      holder_(*this, [this] { followPause(); }) {
  // Rounded up, 646.4 to 647, so that the whole-pixel width never falls below the minimum.
  setMinimumSize(static_cast<int>(std::ceil(minWidth)), minHeight);
  tick_.setInterval(tickMilliseconds);
  connect(&tick_, &QTimer::timeout, this, &CorvelMainArea::tick);
  AppSettings& settings = model_.settings();
  for (const auto change : {&AppSettings::themeChanged, &AppSettings::sceneModeChanged,
                            &AppSettings::sceneRangesChanged})
    connect(&settings, change, this, &CorvelMainArea::followLook);
  connect(&settings, &AppSettings::themeChanged, this, &CorvelMainArea::followEmptyCard);
  connect(&settings, &AppSettings::visibilityChanged, this, &CorvelMainArea::followEmptyCard);
  connect(&model_, &AppModel::storeFriendsChanged, this, &CorvelMainArea::followEmptyCard);
  connect(&model_, &AppModel::storeScreenedCountChanged, this, &CorvelMainArea::followEmptyCard);
  followLook();
  followEmptyCard();
  followPause();
}

AppTheme CorvelMainArea::theme() const { return model_.settings().theme(); }

// Uses the last tick's time rather than the clock, so the scene and the board's ages agree.
SceneKind CorvelMainArea::scene() const { return model_.settings().scene(tickTime_).current; }

void CorvelMainArea::tick() {
  tickTime_ = model_.now();
  if (board_) board_->setNow(tickTime_);
  followLook();
}

// A timer already running is left alone, so a repeated call does not start its 30 seconds over.
void CorvelMainArea::followPause() {
  const bool paused = holder_.applied({}).paused;
  if (paused) {
    tick_.stop();
  } else if (!tick_.isActive()) {
    // What the clock said while nobody could see it is stale.
    tick();
    tick_.start();
  }
}

void CorvelMainArea::followLook() {
  const AppTheme look = theme();
  const std::optional<SceneKind> wanted =
      look == AppTheme::dessert ? std::optional(scene()) : std::nullopt;
  // `builtTheme_` starts empty, so the first call builds. In the plain look `wanted` is none, so a
  // new scene alone rebuilds nothing; in the dessert look it replaces the map.
  if (builtTheme_ == look && builtScene_ == wanted) return;
  builtTheme_ = look;
  builtScene_ = wanted;
  retire(mapArea_);
  retire(board_);
  retire(band_);
  if (wanted) {
    mapArea_ = new CorvelMapArea(model_, *wanted, this);
    mapArea_->show();
  } else {
    board_ = new SessionBoard(model_, tickTime_, {}, this);
    band_ = new BoardFooterBand(model_, this);
    board_->show();
    band_->show();
  }
  // Newly made children stack above older ones and would cover a card that is already there.
  if (card_) card_->raise();
  layOut();
}

void CorvelMainArea::followEmptyCard() {
  const std::optional<EmptyCorvel::Kind> kind = EmptyCorvel::kindFor(model_);
  // The theme counts only while a card is wanted: the same kind in a new theme is rebuilt, but no
  // card stays no card.
  if (kind == builtKind_ && (!kind || builtCardTheme_ == theme())) return;
  builtKind_ = kind;
  builtCardTheme_ = theme();
  retire(card_);
  if (kind) {
    card_ = new EmptyCorvel(theme(), *kind, model_, this);
    card_->show();
    card_->raise();
  }
  layOut();
}

void CorvelMainArea::resizeEvent(QResizeEvent*) { layOut(); }

void CorvelMainArea::layOut() {
  if (mapArea_) mapArea_->setGeometry(rect());
  if (board_) board_->setGeometry(rect());
  // The band keeps its own height and lies over the board's bottom edge: in an area 520 high, a
  // band of 40 starts at 480.
  if (band_) band_->setGeometry(0, height() - band_->height(), width(), band_->height());
  if (card_) {
    QRect card(QPoint(), card_->sizeHint());
    card.moveCenter(rect().center());
    card_->setGeometry(card);
  }
}

void CorvelMainArea::mousePressEvent(QMouseEvent* event) {
  model_.setSelection(std::nullopt);
  event->accept();
}
