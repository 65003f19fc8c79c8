#pragma once

#include <string>
#include <string_view>

// Paths as shown to the user.
namespace PathDisplay {

// The path with the home folder shown as "~". Comparisons are exact: no case folding and no
// normalisation of repeated slashes, "." or "..".
std::string abbreviated(std::string_view path, std::string_view home);

// The folder's last component, trailing slashes ignored; the whole path when that leaves
// nothing ("/", "").
std::string folderName(std::string_view path);

}  // namespace PathDisplay
