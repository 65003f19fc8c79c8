/*
 * Builds each developer sheet as a temporary view and writes it through the header's `write`
 * template, which draws it in the still environment and passes the picture to writeImage. An empty
 * result means success, and an error tells a failed drawing from a failed file.
 */
#include "Sheets/ContactSheet.h"

#include "Picture/PngFile.h"
#include "Sheets/CandidateDetailView.h"
#include "Sheets/CandidateSheetView.h"
#include "Sheets/CharacterSheetView.h"
#include "Sheets/ContactSheetView.h"
#include "Sheets/SceneSheetView.h"

namespace ContactSheet {

std::string_view toString(RenderError error) {
  switch (error) {
    case RenderError::renderFailed:
      return "renderFailed";
    case RenderError::writeFailed:
      return "writeFailed";
  }
  // Both cases return above; a value cast from outside the enumeration ends here as an empty view.
  return {};
}

ArtEnvironment stillEnvironment() { return {.paused = true, .frozenTime = frozenTime}; }

std::optional<RenderError> writeImage(const std::optional<QImage>& image,
                                      const std::filesystem::path& path) {
  // Must come first, since the next line dereferences the picture; with none, no file is written.
  if (!image) return RenderError::renderFailed;
  if (!PngFile::write(*image, path)) return RenderError::writeFailed;
  return std::nullopt;
}

std::optional<RenderError> render(const std::filesystem::path& path, Instant now) {
  return write(ContactSheetView(now), path);
}

std::optional<RenderError> renderCharacters(const std::filesystem::path& path) {
  return write(CharacterSheetView(), path);
}

std::optional<RenderError> renderScenes(const std::filesystem::path& path, Instant now) {
  return write(SceneSheetView(now), path);
}

std::optional<RenderError> renderCandidates(const std::vector<CharacterID>& ids,
                                            const std::filesystem::path& path) {
  return write(CandidateSheetView(ids), path);
}

std::optional<RenderError> renderCandidate(CharacterID id, double size,
                                           const std::filesystem::path& path) {
  return write(CandidateDetailView(id, size), path);
}

}  // namespace ContactSheet
