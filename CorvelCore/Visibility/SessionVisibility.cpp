/*
 * Decides which sessions are shown, by provider, project flag and folder. Folder tests compare
 * path text, so both sides must first go through `normalize`. `make` stores the hidden folders in
 * that form, which lets `hides` normalize just the session's own path.
 */
#include "Visibility/SessionVisibility.h"

#include <algorithm>
#include <vector>

namespace {

// Both already normalized.
bool isAtOrBelow(std::string_view path, std::string_view folder) {
  if (path == folder) return true;
  // An empty folder would otherwise pass the test below for every absolute path.
  if (folder.empty()) return false;
  // The root already ends in its slash, so the general test would look for a second one and miss
  // "/a".
  if (folder == "/") return path.starts_with('/');
  // The slash after the prefix keeps "/a/bc" from counting as below "/a/b".
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::string expandedTilde(std::string_view path, std::string_view home) {
  if (home.empty() || !path.starts_with('~')) return std::string(path);
  if (path.size() > 1 && path[1] != '/') return std::string(path);  // "~user" is left alone
  // A home ending in "/" gives a double slash here, which `normalize` removes.
  std::string expanded(home);
  expanded += path.substr(1);
  return expanded;
}

}  // namespace

SessionVisibility SessionVisibility::make(bool showClaudeSessions, bool showCodexSessions,
                                          bool showProjectSessions,
                                          std::span<const std::string> folders,
                                          std::string_view home) {
  SessionVisibility visibility{showClaudeSessions, showCodexSessions, showProjectSessions, {}};
  for (const auto& folder : folders) {
    auto normalized = normalize(folder, home);
    // Also drops "~user/x", and "~/x" when `home` is empty, since both stay relative.
    if (normalized.starts_with('/')) visibility.hiddenFolders.insert(std::move(normalized));
  }
  return visibility;
}

std::string SessionVisibility::normalize(std::string_view path, std::string_view home) {
  const std::string expanded = expandedTilde(path, home);
  if (expanded.empty()) return expanded;
  const bool absolute = expanded.front() == '/';

  std::vector<std::string_view> components;
  // The components are views into `expanded`, which must stay unchanged until they are joined.
  const std::string_view rest(expanded);
  for (std::size_t at = 0; at <= rest.size();) {
    const auto slash = std::min(rest.find('/', at), rest.size());
    const auto component = rest.substr(at, slash - at);
    at = slash + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      // A kept ".." can't be cancelled by the next one: "a/../../b" becomes "../b", and "../.."
      // stays as it is.
      if (!components.empty() && components.back() != "..") {
        components.pop_back();
        continue;
      }
      if (absolute) continue;  // nothing lies above the root
    }
    components.push_back(component);
  }

  // Everything cancelled out: "/a/.." gives "/", "a/.." gives ".".
  if (components.empty()) return std::string(absolute ? "/" : ".");
  std::string normalized;
  for (const auto component : components) {
    if (absolute || !normalized.empty()) normalized += '/';
    normalized += component;
  }
  return normalized;
}

bool SessionVisibility::isInside(std::string_view path, std::string_view folder) {
  return isAtOrBelow(normalize(path), normalize(folder));
}

std::optional<std::string> SessionVisibility::folderKey(
    std::string_view cwd, const std::optional<std::string>& scratchRoot) {
  if (cwd.empty()) return std::nullopt;
  // With the scratch root "/s", a session in "/s/x/y" gets the key "/s", while one in "/sx" keeps
  // its own folder.
  if (scratchRoot && isInside(cwd, *scratchRoot)) return normalize(*scratchRoot);
  return normalize(cwd);
}

bool SessionVisibility::shows(SessionProvider provider) const {
  switch (provider) {
    case SessionProvider::claude:
      return showClaudeSessions;
    case SessionProvider::codex:
      return showCodexSessions;
  }
  // Reached just for a value outside the two cases, which then counts as not shown.
  return false;
}

bool SessionVisibility::hidesIgnoringFolders(bool isProjectSession,
                                             SessionProvider provider) const {
  return !shows(provider) || (isProjectSession && !showProjectSessions);
}

bool SessionVisibility::hides(std::string_view cwd, bool isProjectSession,
                              SessionProvider provider) const {
  if (hidesIgnoringFolders(isProjectSession, provider)) return true;
  // A session without a folder can be hidden by its provider or project flag, but not by a folder.
  if (cwd.empty() || hiddenFolders.empty()) return false;
  const auto path = normalize(cwd);
  return std::any_of(hiddenFolders.begin(), hiddenFolders.end(),
                     [&](const std::string& folder) { return isAtOrBelow(path, folder); });
}
