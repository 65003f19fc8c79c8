#pragma once

#include <optional>

#include <QObject>

#include "Platform/InputSource.h"
#include "Time/WrappingMilliseconds.h"

class QEvent;

// The app's own key presses and releases and mouse presses, for displays whose other apps'
// input cannot be watched: an event filter on the application for as long as it lives.
class LocalInputSource final : public QObject, public InputSource {
  Q_OBJECT

 public:
  explicit LocalInputSource(Sink sink);
  ~LocalInputSource() override;

  // What the event was to the shortcut, or none for what it ignores: other events, repeats,
  // lock keys and releases of ordinary keys.
  static std::optional<TapEvent::Kind> kindOf(const QEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Sink sink_;
  WrappingMilliseconds clock_;
};
