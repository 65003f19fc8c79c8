/*
 * Turns the drag events over one target into accepted or ignored events, calls of the targeted
 * callback and one queued model call. Entering, moving and dropping each check for text on their
 * own, and both leaving and dropping end the hover.
 */
#include "Corvel/FriendDropDelegate.h"

#include <string>
#include <utility>

#include <QMetaObject>

#include "Model/AppModel.h"

FriendDropDelegate::FriendDropDelegate(CorvelDrop target, AppModel& model,
                                       std::function<void(bool)> targeted)
    : target_(target), model_(model), targeted_(std::move(targeted)) {}

bool FriendDropDelegate::carriesText(const QMimeData* data) { return data && data->hasText(); }

bool FriendDropDelegate::enter(QDragMoveEvent& event) {
  if (!carriesText(event.mimeData())) {
    event.ignore();
    return false;
  }
  event.setDropAction(Qt::MoveAction);
  event.accept();
  targeted_(true);
  return true;
}

void FriendDropDelegate::move(QDragMoveEvent& event) {
  if (!carriesText(event.mimeData())) {
    event.ignore();
    return;
  }
  event.setDropAction(Qt::MoveAction);
  event.accept();
}

void FriendDropDelegate::leave() { targeted_(false); }

bool FriendDropDelegate::drop(QDropEvent& event) {
  // Comes before the text check so that the hover ends even when the drop is refused.
  targeted_(false);
  if (!carriesText(event.mimeData())) {
    event.ignore();
    return false;
  }
  std::string text = event.mimeData()->text().toStdString();
  event.setDropAction(Qt::MoveAction);
  event.accept();
  // The text was copied out because the event's data need not outlive this handler.
  QMetaObject::invokeMethod(
      &model_,
      [model = &model_, text = std::move(text), target = target_] { model->drop(text, target); },
      Qt::QueuedConnection);
  return true;
}
