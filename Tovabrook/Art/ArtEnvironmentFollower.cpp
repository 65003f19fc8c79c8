#include "Art/ArtEnvironmentFollower.h"

#include <utility>

ArtEnvironmentFollower::ArtEnvironmentFollower(QWidget& widget, std::function<void()> changed)
    : widget_(widget), changed_(std::move(changed)) {
  widget.installEventFilter(this);
  follow();
}

ArtEnvironment ArtEnvironmentFollower::applied(ArtEnvironment given) const {
  return holder_ ? holder_->applied(std::move(given)) : given;
}

// Filtered before the widget's own handlers, so that they already see the new holder. A widget
// built before it was put under its window finds its holder when it moves there, and an ancestor
// may have moved under another holder before the widget is shown.
bool ArtEnvironmentFollower::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &widget_ &&
      (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
    follow();
  return QObject::eventFilter(watched, event);
}

void ArtEnvironmentFollower::follow() {
  ArtEnvironmentHolder* nearest = ArtEnvironmentHolder::nearest(widget_);
  if (nearest != holder_) {
    QObject::disconnect(holderChange_);
    holder_ = nearest;
    if (nearest)
      holderChange_ =
          connect(nearest, &ArtEnvironmentHolder::entriesChanged, this, [this] { changed_(); });
  }
  changed_();
}
