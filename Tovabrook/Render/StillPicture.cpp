/*
 * Fixes the moment at which stills are drawn and writes finished pictures to disk. A missing
 * picture and a failed conversion give the same render error.
 */
#include "Render/StillPicture.h"

#include <algorithm>

#include "Picture/PngFile.h"
#include "Render/SrgbImage.h"

namespace Marketing {

ArtEnvironment stillEnvironment() {
  ArtEnvironment environment;
  environment.frozenTime = 1000.5;
  environment.paused = true;
  return environment;
}

std::optional<WriteError> writeImage(const std::optional<QImage>& image,
                                     const std::filesystem::path& path, std::optional<int> width) {
  const WriteError nothingRendered = WriteError::render(path.filename().string());
  if (!image) return nothingRendered;
  // With a limit of 1600, a picture 3000 wide shrinks to 1600 and one 1200 wide keeps its size.
  const int target = width ? std::min(image->width(), *width) : image->width();
  const std::optional<QImage> opaque = srgb(*image, target);
  if (!opaque) return nothingRendered;
  if (!PngFile::write(*opaque, path)) return WriteError::write(path.string());
  return std::nullopt;
}

}  // namespace Marketing
