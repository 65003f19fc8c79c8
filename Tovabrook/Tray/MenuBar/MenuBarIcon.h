#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QColor>
#include <QIcon>
#include <QImage>

// The tray's mark, drawn in code: a dome with two eye holes on a base, and while a friend needs
// the user a dot in a clear ring at its upper right. Linux panels do not tint a template image,
// so the mark comes in the colour that stands out on the panel.
namespace MenuBarIcon {

// The image's size in points.
inline constexpr int width = 20;
inline constexpr int height = 18;

// White on a dark panel or when the desktop does not say; #3D2B33 when the settings portal's
// "color-scheme" is 2 (prefers light).
QColor fill(std::optional<std::uint32_t> colorScheme);

// A new image of 20 x 18 points at the ratio; transparent wherever the mark is not.
QImage image(bool attention, const QColor& fill, int devicePixelRatio = 1);
// The image at 1x and 2x.
QIcon icon(bool attention, const QColor& fill);

// The tooltip, which also names the image for accessibility.
std::string description(bool attention);

}  // namespace MenuBarIcon
