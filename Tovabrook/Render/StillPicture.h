#pragma once

#include <filesystem>
#include <optional>

#include <QImage>

#include "Motion/ArtEnvironment.h"
#include "Picture/OffscreenImage.h"
#include "Render/WriteError.h"

namespace Marketing {

// How every marketing still is drawn: at art time 1000.5 with every timeline paused.
ArtEnvironment stillEnvironment();

// A picture written as an opaque sRGB PNG, scaled down to `width` pixels when it is wider (never
// enlarged): render with the file's name when there is no picture, write with the full path when
// the file cannot be made. None on success.
std::optional<WriteError> writeImage(const std::optional<QImage>& image,
                                     const std::filesystem::path& path, std::optional<int> width);

// The item drawn still at two pixels a point and written as above.
template <PainterValue Item>
std::optional<WriteError> writePNG(const Item& item, const std::filesystem::path& path,
                                   std::optional<int> width = std::nullopt) {
  return writeImage(OffscreenImage::of(item, 2, stillEnvironment()), path, width);
}

}  // namespace Marketing
