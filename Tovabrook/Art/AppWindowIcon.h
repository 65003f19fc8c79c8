#pragma once

#include <array>

#include <QIcon>
#include <QImage>

// The app icon where the desktop shows the app (its windows, the alerts that stand for it),
// drawn in memory at the sizes desktops ask for rather than read from installed files.
namespace AppWindowIcon {

// The edges in pixels of the pictures the icon holds.
inline constexpr std::array<int, 8> sizes = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon make();

// The artwork at one size, one pixel a point.
QImage picture(int pixels);

}  // namespace AppWindowIcon
