/*
 * Writes the icon's PNG files from one table of names and sizes. Each picture goes from view,
 * which limits the size, through OffscreenImage to ContactSheet, and an error comes back up the
 * same way unchanged.
 */
#include "Icon/AppIcon.h"

#include <cmath>
#include <limits>

#include "Picture/OffscreenImage.h"

namespace AppIcon {

const std::vector<Entry>& iconset() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> made;
    for (const int n : {16, 32, 128, 256, 512}) {
      const std::string edge = std::to_string(n) + "x" + std::to_string(n);
      made.push_back({"icon_" + edge + ".png", n});
      made.push_back({"icon_" + edge + "@2x.png", 2 * n});
    }
    return made;
  }();
  return entries;
}

std::string describe(const Failure& failure) {
  if (const auto* system = std::get_if<std::error_code>(&failure)) return system->message();
  return std::string(ContactSheet::toString(std::get<ContactSheet::RenderError>(failure)));
}

std::optional<Failure> writeIconset(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) return error;
  for (const Entry& entry : iconset())
    if (const auto failed = writePNG(entry.pixels, folder / entry.filename)) return *failed;
  return std::nullopt;
}

std::optional<ContactSheet::RenderError> writePNG(int pixels, const std::filesystem::path& path) {
  return ContactSheet::writeImage(OffscreenImage::of(view(pixels), 1), path);
}

AppIconView view(double size) {
  // Past the largest whole number the picture could never be allocated anyway.
  if (!std::isfinite(size) || size < 0 || size >= std::numeric_limits<int>::max()) return {};
  // The check above keeps this cast in range; 16.9 becomes 16, and 0.5 becomes 0, which paints
  // nothing.
  return {static_cast<int>(size)};
}

}  // namespace AppIcon
