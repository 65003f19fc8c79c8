#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <QImage>

#include "Render/WriteError.h"

namespace Marketing {

// Writes the frames in order as one GIF that loops forever, each shown `delay` seconds (in whole
// hundredths), each made opaque in sRGB at its own width with a palette of its own. An existing
// file is replaced only once the whole GIF is written. None on success.
std::optional<WriteError> writeGIF(const std::vector<QImage>& frames, double delay,
                                   const std::filesystem::path& path);

}  // namespace Marketing
