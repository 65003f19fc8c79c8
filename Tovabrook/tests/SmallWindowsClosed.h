#pragma once

#include <QApplication>
#include <QEvent>

#include "Prompts/SmallWindow.h"

// Closes and deletes every small window still open when it goes, so that none outlives its test
// (and the model its content reads): declared after the model's fixture, it goes first.
struct SmallWindowsClosed {
  SmallWindowsClosed() = default;
  SmallWindowsClosed(const SmallWindowsClosed&) = delete;
  SmallWindowsClosed& operator=(const SmallWindowsClosed&) = delete;
  ~SmallWindowsClosed() {
    const auto open = Prompts::open();
    for (const Prompts::OpenWindow& entry : open)
      if (entry.window) entry.window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};
