#include "Visibility/FolderCatalog.h"

#include <algorithm>
#include <cstdint>

#include "Text/FileBrowserOrder.h"

namespace FolderCatalog {
namespace {

struct Counts {
  std::int64_t sessions = 0;
  std::int64_t past = 0;
};

bool parentHidden(const std::string& key, const SessionVisibility& visibility) {
  return std::any_of(visibility.hiddenFolders.begin(), visibility.hiddenFolders.end(),
                     [&](const std::string& folder) {
                       return folder != key && SessionVisibility::isInside(key, folder);
                     });
}

}  // namespace

std::vector<FolderSummary> summaries(const std::map<std::string, SessionEntry>& entries,
                                     const SessionVisibility& visibility,
                                     const std::optional<std::string>& scratchRoot,
                                     const CountsPast& countsPast) {
  std::optional<std::string> root;
  if (scratchRoot) root = SessionVisibility::normalize(*scratchRoot);

  std::map<std::string, Counts> counts;
  for (const auto& [id, entry] : entries) {
    if (entry.movedTo || !visibility.shows(entry.provider)) continue;
    const auto key = SessionVisibility::folderKey(entry.cwd, scratchRoot);
    if (!key) continue;
    auto& count = counts[*key];
    if (!entry.hidden) {
      ++count.sessions;
    } else if (countsPast(entry)) {
      ++count.past;
    }
  }
  for (const auto& folder : visibility.hiddenFolders) counts.try_emplace(folder);

  std::vector<FolderSummary> result;
  result.reserve(counts.size());
  for (const auto& [key, count] : counts) {
    result.push_back({.path = key,
                      .isScratch = root == key,
                      .sessions = count.sessions,
                      .pastCount = count.past,
                      .hidden = visibility.hiddenFolders.contains(key),
                      .parentHidden = parentHidden(key, visibility)});
  }
  std::sort(result.begin(), result.end(), [](const FolderSummary& a, const FolderSummary& b) {
    if (a.isScratch != b.isScratch) return b.isScratch;
    return FileBrowserOrder::less(a.path, b.path);
  });
  return result;
}

}  // namespace FolderCatalog
