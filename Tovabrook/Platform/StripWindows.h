#pragma once

#include <cstdint>
#include <optional>

#include <QRegion>

// What the strip's panel asks of the window manager beyond its window states.
class StripWindows {
 public:
  virtual ~StripWindows() = default;

  // Lets the clicks through the window but over `keep` (the window's own device pixels), or takes
  // them all over the window at whatever size it has. Each call tells the window manager again,
  // so that its frame can follow.
  virtual void setClickThrough(std::uint32_t window, bool on, const QRegion& keep) = 0;
  // On every desktop: in the window's property while it is unmapped, by request once mapped.
  virtual void showOnAllDesktops(std::uint32_t window) = 0;
  // Stacks the window just below the sibling; false when the window manager offers no way.
  virtual bool restackBelow(std::uint32_t window, std::uint32_t sibling) = 0;
  // Whether a compositing manager draws the screen, so that translucent windows blend.
  virtual bool compositing() const = 0;
  // Shows the window only over `shown` (its own device pixels), or whole, at whatever size it
  // has. Clicks outside what shows fall through too.
  virtual void cutTo(std::uint32_t window, const std::optional<QRegion>& shown) = 0;
  // Whether the pointer's first button is held now, as the window system knows it; none when it
  // cannot tell.
  virtual std::optional<bool> leftButtonDown() const = 0;
};
