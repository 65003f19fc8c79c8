#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <QImage>

#include "Characters/CharacterID.h"
#include "Motion/ArtEnvironment.h"
#include "Picture/OffscreenImage.h"
#include "Time/Instant.h"
#include "Time/SystemClock.h"

// The developer sheets, drawn off screen as still pictures and written as PNG files.
namespace ContactSheet {

enum class RenderError { renderFailed, writeFailed };

// The case's name, as messages print it.
std::string_view toString(RenderError error);

// How a sheet is drawn: every timeline paused, at art time 1000.5.
inline constexpr double frozenTime = 1000.5;
ArtEnvironment stillEnvironment();

// A picture written as PNG: renderFailed when there is none, writeFailed when the file cannot be
// made; none on success.
std::optional<RenderError> writeImage(const std::optional<QImage>& image,
                                      const std::filesystem::path& path);

// The item drawn still, at two pixels a point, and written as PNG.
template <PainterValue Item>
std::optional<RenderError> write(const Item& item, const std::filesystem::path& path) {
  return writeImage(OffscreenImage::of(item, 2, stillEnvironment()), path);
}

// The five sheets, each written through `write` in the process's language. Those with name tags
// take the moment of drawing once, so that each tag shows exactly its sample's age.
std::optional<RenderError> render(const std::filesystem::path& path,
                                  Instant now = SystemClock::now());
std::optional<RenderError> renderCharacters(const std::filesystem::path& path);
std::optional<RenderError> renderScenes(const std::filesystem::path& path,
                                        Instant now = SystemClock::now());
std::optional<RenderError> renderCandidates(const std::vector<CharacterID>& ids,
                                            const std::filesystem::path& path);
std::optional<RenderError> renderCandidate(CharacterID id, double size,
                                           const std::filesystem::path& path);

}  // namespace ContactSheet
