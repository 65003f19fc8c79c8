#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include <QImage>
#include <QWidget>

#include "Render/StillTree.h"
#include "Sheets/ContactSheet.h"
#include "Strip/StripSize.h"
#include "Time/Instant.h"

// The developer commands that draw the app's pictures off screen, each started by its flag
// before any part of the app exists, answering the process's exit status: 0 once everything is
// written, else 1 after one line on standard error. Every time a view reads comes from `now`,
// the sample model's clock.
namespace Snapshot {

// The still entries of each picture, frozen at the sheets' moment.
inline constexpr double frozenTime = ContactSheet::frozenTime;
inline constexpr StillTree::Still legendStill{.paused = true};
inline constexpr StillTree::Still windowStill{
    .paused = true, .frozenTime = frozenTime, .offscreenRender = true};
inline constexpr StillTree::Still mapStill{.paused = true, .frozenTime = frozenTime};

// The tree laid out at its ideal size, its size hint once polished and laid out, and drawn into
// a transparent image of that size times the scale; none when that size holds no pixel or
// cannot be allocated.
std::optional<QImage> image(QWidget& tree, double scale);

// The app iconset's ten PNG files, in a folder made with its parents.
int appIcon(const std::filesystem::path& folder);

// The state legend in both looks, side by side.
int legend(const std::filesystem::path& path);

// The Corvel map with the band under it, from the sample friends with the first `out` of them
// off the strip, `past` past friends, and the strip showing waiting friends only or all.
int corvelWindow(const std::filesystem::path& path, bool waiting, std::int64_t out,
                 std::int64_t past, Instant now);

// The Corvel map alone, at least `rows` rows, with made-up friends until `busy` are busy.
std::optional<QImage> corvelMapImage(std::int64_t rows, std::optional<std::int64_t> busy,
                                     Instant now);
int corvelMap(const std::filesystem::path& path, std::int64_t rows,
              std::optional<std::int64_t> busy, Instant now);

// The strip benchmark's table on `out`: a line per case of the milliseconds a frame takes.
int benchOverlay(std::int64_t frames, StripSize size, std::ostream& out);

}  // namespace Snapshot
