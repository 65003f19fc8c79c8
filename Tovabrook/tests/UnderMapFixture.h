#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>

#include "Art/ArtEnvironmentHolder.h"
#include "Corvel/CorvelUnderMap.h"
#include "ModelFixture.h"
#include "Render/Snapshot.h"
#include "Render/StillTree.h"
#include "Samples/SampleCorvel.h"
#include "WidgetPictures.h"

// The band under the map at a width, in an art environment holder over a fixture's model.
struct UnderMapFixture {
  ModelFixture base;
  std::unique_ptr<ArtEnvironmentHolder> holder;
  CorvelUnderMap* band = nullptr;

  explicit UnderMapFixture(double width = 778, nlohmann::json stored = nlohmann::json::object())
      : base(std::move(stored)) {
    useLightLook();
    auto made = std::make_unique<CorvelUnderMap>(base.model(), width);
    band = made.get();
    holder = std::make_unique<ArtEnvironmentHolder>(std::move(made));
  }

  AppModel& model() { return base.model(); }

  // Drawn as the render tools draw it: one still frame, nothing live.
  void freeze() { StillTree::hold(*holder, Snapshot::windowStill); }

  QImage picture(const std::string& name) {
    const QImage image = renderOverWhite(*band);
    keepWidgetPicture(image, name);
    return image;
  }

  // The drag events a drag over the band sends, with the text when there is one.
  static std::unique_ptr<QMimeData> payload(const std::optional<std::string>& text) {
    auto data = std::make_unique<QMimeData>();
    if (text)
      data->setText(QString::fromStdString(*text));
    else
      data->setData("application/x-other", "x");
    return data;
  }
  bool enter(QPointF at, const QMimeData& data) {
    QDragEnterEvent event(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(band, &event);
    return event.isAccepted();
  }
  bool moveTo(QPointF at, const QMimeData& data) {
    QDragMoveEvent event(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                         Qt::NoModifier);
    QApplication::sendEvent(band, &event);
    return event.isAccepted();
  }
  void leave() {
    QDragLeaveEvent event;
    QApplication::sendEvent(band, &event);
  }
  bool dropAt(QPointF at, const QMimeData& data) {
    QDropEvent event(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(band, &event);
    return event.isAccepted();
  }
};

// Live friends, the ones named off the strip.
inline std::vector<Friend> liveFriends(int count, int offStrip) {
  std::vector<Friend> friends;
  for (int i = 0; i < count; ++i)
    friends.push_back(Friend{.id = "live-" + std::to_string(i),
                             .name = "친구" + std::to_string(i),
                             .character = {CharacterID::pudding, i % 3},
                             .state = CorvelState::done(),
                             .stripOut = i < offStrip});
  return friends;
}

// Past friends let go a minute apart, the last one latest.
inline std::vector<Friend> pastFriends(int count, Instant now) {
  std::vector<Friend> friends;
  for (int i = 0; i < count; ++i)
    friends.push_back(Friend{.id = "past-" + std::to_string(i),
                             .name = "지난" + std::to_string(i),
                             .character = {CharacterID::mochi, i % 3},
                             .state = CorvelState::asleep(),
                             .hiddenAt = now + (-3600.0 + 60.0 * i)});
  return friends;
}
