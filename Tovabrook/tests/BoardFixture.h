#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include "Art/ArtEnvironmentHolder.h"
#include "Corvel/SessionBoardContent.h"
#include "ModelFixture.h"
#include "Samples/SampleCorvel.h"
#include "WidgetPictures.h"

// The sample friend the board tests take off the strip.
inline const std::string offStripSample = "sample-done-1";

// The sample friends in Korean at a time, one of them off the strip.
inline std::vector<Friend> boardSamples(Instant now) {
  std::vector<Friend> friends = SampleCorvel::friends(now, true);
  for (Friend& one : friends) one.stripOut = one.id == offStripSample;
  return friends;
}

// Runs the layout requests and the deferred deletions that changes leave behind.
inline void settleWidgets() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The board's page on a fixture's model, under a holder that draws it off screen, on clocks the
// test moves.
class HeldBoard {
 public:
  explicit HeldBoard(ModelFixture& fixture, std::optional<int> rowLimit = std::nullopt) {
    auto made = std::make_unique<SessionBoardContent>(
        fixture.model(), fixture.now, 0, rowLimit,
        BoardClocks{[this] { return seconds; }, [this] { return art; }});
    content_ = made.get();
    holder_ = std::make_unique<ArtEnvironmentHolder>(std::move(made));
    holder_->setBoardOffscreen(true);
  }

  SessionBoardContent& content() { return *content_; }
  ArtEnvironmentHolder& holder() { return *holder_; }

  // Laid out at a width and as high as the page needs there.
  void layOut(int width) {
    holder_->resize(width, holder_->heightForWidth(width));
    settleWidgets();
    holder_->resize(width, holder_->heightForWidth(width));
  }

  QImage picture(const std::string& name, int width = 900) {
    layOut(width);
    const QImage image = renderOverWhite(*holder_, 2);
    keepWidgetPicture(image, name);
    return image;
  }

  // The monotonic seconds and the art clock's date.
  double seconds = 100;
  Instant art{1'700'000'000};

 private:
  SessionBoardContent* content_;
  std::unique_ptr<ArtEnvironmentHolder> holder_;
};
