#pragma once

#include <filesystem>

#include <QImage>

// The one writer of the app's PNG files.
namespace PngFile {

// PNG data whatever the path's extension, replacing an existing file only once all of it is
// written; false when the file cannot be opened, written or put in place.
bool write(const QImage& image, const std::filesystem::path& path);

}  // namespace PngFile
