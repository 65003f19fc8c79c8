#pragma once

#include <array>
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

// The box the mark is drawn in, in points; the dot sits in its upper right corner.
inline constexpr int width = 20;
inline constexpr int height = 18;

// White on a dark panel or when the desktop does not say; #3D2B33 when the settings portal's
// "color-scheme" is 2 (prefers light).
QColor fill(std::optional<std::uint32_t> colorScheme);

// The square slots tray hosts give an icon, in pixels, and how much of one's width the mark
// spans without its dot; the 20-point box stays centred, so the dot still fits.
inline constexpr std::array<int, 6> slotSizes{16, 22, 24, 32, 48, 64};
inline constexpr double slotShare = 0.85;

// The mark drawn for a square slot of `pixels`, spanning 85 % of its width, with the eye holes
// on whole pixels; transparent wherever the mark is not.
QImage slotImage(bool attention, const QColor& fill, int pixels);
// The mark at every slot size, each drawn at its own size rather than scaled from another.
QIcon icon(bool attention, const QColor& fill);

// The tooltip, which also names the image for accessibility.
std::string description(bool attention);

}  // namespace MenuBarIcon
