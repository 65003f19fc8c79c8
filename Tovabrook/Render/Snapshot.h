#pragma once

#include <filesystem>

// The developer commands that draw the app's pictures off screen, each started by its flag
// before any part of the app exists, answering the process's exit status: 0 once everything is
// written, else 1 after one line on standard error.
namespace Snapshot {

// The app iconset's ten PNG files, in a folder made with its parents.
int appIcon(const std::filesystem::path& folder);

}  // namespace Snapshot
