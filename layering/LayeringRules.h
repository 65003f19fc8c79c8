#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FloorTable.h"
#include "IncludeTarget.h"

// The layering of the source tree. Paths are relative to the repository, with "/" between
// folders.
namespace LayeringRules {

// The name the floor table gives the files directly in Tovabrook/.
inline constexpr std::string_view topLevelFiles = ".";

// Whether the file's includes are held to the rules: a header or source of one of the roots,
// outside any tests/ or bench/ folder.
bool isChecked(std::string_view path);

// The folder of Tovabrook/ a file of it belongs to: the first below Tovabrook/, whatever
// depth the file lies at, or `topLevelFiles`.
std::string tovabrookFolder(std::string_view path);

// Why the include breaks the layering, or none when it keeps to it.
std::optional<std::string> breachOf(std::string_view includingFile, const IncludeTarget& target,
                                    const FloorTable& floors);

// The folders of Tovabrook/ that hold one of the files but have no floor, in order.
std::vector<std::string> foldersWithoutFloor(const std::vector<std::string>& checkedFiles,
                                             const FloorTable& floors);

}  // namespace LayeringRules
