#pragma once

#include <string>
#include <string_view>

// The user's configuration folder, which holds the settings file and the autostart entries.
namespace ConfigFolder {

// `XDG_CONFIG_HOME` when it is an absolute path, else "<home>/.config"; a relative or empty
// value is ignored, as the base directory rules say.
std::string resolve(const char* xdgConfigHome, std::string_view home);

// The same from this process's environment.
std::string current(std::string_view home);

}  // namespace ConfigFolder
