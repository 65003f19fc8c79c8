#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

// The folder for the files that only live while the app runs (its lock and its local socket).
namespace RuntimeFolder {

using Path = std::filesystem::path;

// XDG_RUNTIME_DIR when it is an absolute path; else "<temp>/tovabrook-<uid>", made with mode
// 0700 when missing. That folder is used only when it is a real folder (not a link) owned by
// `uid`, and is set back to 0700 when others could enter it; otherwise none, since a folder
// another user controls could hand this user's requests to them.
std::optional<Path> resolve(const char* xdgRuntimeDir, uid_t uid, const Path& temp);

// The same from the process's environment, the current user and the system's temporary folder.
std::optional<Path> current();

}  // namespace RuntimeFolder
