#include "Sheets/ContactSheet.h"

#include "Picture/PngFile.h"

namespace ContactSheet {

std::string_view toString(RenderError error) {
  switch (error) {
    case RenderError::renderFailed:
      return "renderFailed";
    case RenderError::writeFailed:
      return "writeFailed";
  }
  return {};
}

ArtEnvironment stillEnvironment() { return {.paused = true, .frozenTime = frozenTime}; }

std::optional<RenderError> writeImage(const std::optional<QImage>& image,
                                      const std::filesystem::path& path) {
  if (!image) return RenderError::renderFailed;
  if (!PngFile::write(*image, path)) return RenderError::writeFailed;
  return std::nullopt;
}

}  // namespace ContactSheet
