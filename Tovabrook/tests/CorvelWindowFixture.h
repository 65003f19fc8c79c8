#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include "Art/ArtEnvironmentHolder.h"
#include "BoardFixture.h"
#include "BusWait.h"
#include "ModelFixture.h"
#include "Samples/SampleCorvel.h"
#include "WidgetPictures.h"
#include "Windows/AppWindows.h"
#include "Windows/CorvelWindow.h"

// The whole Corvel window, frame and toolbar included, over the sample friends in the meadow
// scene, its art frozen in time, shown off screen with its content at a size.
struct CorvelWindowFixture {
  explicit CorvelWindowFixture(nlohmann::json stored = nlohmann::json::object())
      : base(withMeadow(std::move(stored))) {
    useLightLook();
    model().store().showSample(SampleCorvel::friends(base.now, true),
                               SampleCorvel::pastFriends(base.now, true));
    frame = AppWindows::makeCorvel(model());
    holder = qobject_cast<ArtEnvironmentHolder*>(static_cast<QMainWindow&>(*frame).centralWidget());
    holder->setFrozenTime(1000.5);
    content = holder->findChild<CorvelWindow*>();
  }

  AppModel& model() { return base.model(); }

  // Shown, with the content at the size once the frame has settled round it.
  bool show(QSize size = {1100, 760}) {
    frame->show();
    if (!waitFor([&] { return holder->isVisible() && !holder->paused(); })) return false;
    frame->resize(size + (frame->size() - holder->size()));
    return waitFor([&] { return content->size() == size; });
  }

  // The pane's spring run to its end.
  void settlePane() {
    settleWidgets();
    QVariantAnimation& run = content->paneSlide().animation();
    if (run.state() == QAbstractAnimation::Running) run.setCurrentTime(run.duration());
    settleWidgets();
  }

  void press(Qt::Key key) { QTest::keyClick(frame->windowHandle(), key); }

  // The window as the screen shows it, kept for a person to look at.
  QImage picture(const std::string& name) {
    settleWidgets();
    const QImage image = frame->grab().toImage();
    keepWidgetPicture(image, name);
    return image;
  }
  // Where the content's point stands in the picture.
  QPoint inPicture(QPoint contentPoint) const { return content->mapTo(frame.get(), contentPoint); }

  static nlohmann::json withMeadow(nlohmann::json stored) {
    if (!stored.contains("sceneMode")) stored["sceneMode"] = "meadow";
    return stored;
  }

  ModelFixture base;
  std::unique_ptr<QWidget> frame;
  ArtEnvironmentHolder* holder = nullptr;
  CorvelWindow* content = nullptr;
};
