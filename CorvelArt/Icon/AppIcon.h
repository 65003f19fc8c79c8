#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "Icon/AppIconView.h"
#include "Sheets/ContactSheet.h"

// The app's icon, drawn by code: the files of an iconset, five sizes at single and double scale,
// and the artwork at any size.
namespace AppIcon {

// One file of the iconset: its name and the edge of its square picture in pixels.
struct Entry {
  std::string filename;
  int pixels = 0;
  bool operator==(const Entry&) const = default;
};

// For 16, 32, 128, 256 and 512: "icon_NxN.png" at N pixels, then "icon_NxN@2x.png" at 2N.
const std::vector<Entry>& iconset();

// Why the iconset was not written: the system's error making its folder, or a picture's.
using Failure = std::variant<std::error_code, ContactSheet::RenderError>;
// The system's text of the folder's error, else the case's name.
std::string describe(const Failure& failure);

// Makes the folder with its missing parents, then writes every file of the iconset into it in
// order, one pixel a point; the first failure stops it, and the files written before stay.
std::optional<Failure> writeIconset(const std::filesystem::path& folder);

// One icon of `pixels` × `pixels` at the path; makes no folder.
std::optional<ContactSheet::RenderError> writePNG(int pixels, const std::filesystem::path& path);

// The artwork at `size` pixels, truncated to a whole number; a size that is not finite or below
// zero draws nothing.
AppIconView view(double size);

}  // namespace AppIcon
