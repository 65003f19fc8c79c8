/*
 * Stores the entries set for the drawings below it and announces real changes only: a setter given
 * the value it already holds returns without a signal. Views look up their holder with nearest and
 * merge its entries into their own with applied.
 */
#include "Art/ArtEnvironmentHolder.h"

#include <QVBoxLayout>

ArtEnvironmentHolder::ArtEnvironmentHolder(std::unique_ptr<QWidget> content, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Adding the widget to the layout makes this holder its parent, which takes over the ownership
  // released here.
  layout->addWidget(content.release());
}

void ArtEnvironmentHolder::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  emit entriesChanged();
}

void ArtEnvironmentHolder::setFrozenTime(std::optional<double> frozenTime) {
  if (frozenTime == frozenTime_) return;
  frozenTime_ = frozenTime;
  emit entriesChanged();
}

void ArtEnvironmentHolder::setOffscreenRender(bool offscreen) {
  if (offscreen == offscreenRender_) return;
  offscreenRender_ = offscreen;
  emit entriesChanged();
}

void ArtEnvironmentHolder::followReduceMotion(const ReduceMotion& reader) {
  // A unique connection keeps a second call with the same reader from connecting twice; Qt
  // supports this for member functions, not for lambdas.
  connect(&reader, &ReduceMotion::changed, this, &ArtEnvironmentHolder::setReduceMotion,
          Qt::UniqueConnection);
  setReduceMotion(reader.value());
}

void ArtEnvironmentHolder::setReduceMotion(bool reduce) {
  if (reduce == reduceMotion_) return;
  reduceMotion_ = reduce;
  emit entriesChanged();
}

void ArtEnvironmentHolder::setBoardOffscreen(bool offscreen) {
  if (offscreen == boardOffscreen_) return;
  boardOffscreen_ = offscreen;
  emit entriesChanged();
}

ArtEnvironment ArtEnvironmentHolder::applied(ArtEnvironment given) const {
  given.paused = given.paused || paused_;
  given.reduceMotion = given.reduceMotion || reduceMotion_;
  // An unset time here keeps the view's own: given 2.0, the view stays at 2.0, while a holder set
  // to 0.5 makes it 0.5.
  if (frozenTime_) given.frozenTime = frozenTime_;
  return given;
}

// The search starts at the parent, so a holder never finds itself, and it stops at the first
// match, so the entries of nested holders do not combine.
ArtEnvironmentHolder* ArtEnvironmentHolder::nearest(const QWidget& widget) {
  for (QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
    if (auto* holder = qobject_cast<ArtEnvironmentHolder*>(above)) return holder;
  return nullptr;
}
