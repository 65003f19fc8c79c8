#pragma once

#include <functional>

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Art/ArtEnvironmentHolder.h"
#include "Motion/ArtEnvironment.h"

// Ties a widget to the art environment holder nearest above it: looks again whenever the widget
// is shown or moved under another parent, and reports each look and each change of the holder's
// entries. Held by the widget as its last member, so that it goes before anything it reports to.
// Main thread only.
class ArtEnvironmentFollower : public QObject {
  Q_OBJECT

 public:
  // Looks at once, and reports that look too.
  ArtEnvironmentFollower(QWidget& widget, std::function<void()> changed);

  // The environment a view was given, under the holder followed; as given without one.
  ArtEnvironment applied(ArtEnvironment given) const;
  // The holder's flag; false without one.
  bool offscreenRender() const { return holder_ && holder_->offscreenRender(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  QWidget& widget_;
  std::function<void()> changed_;
  QPointer<ArtEnvironmentHolder> holder_;
  QMetaObject::Connection holderChange_;
};
