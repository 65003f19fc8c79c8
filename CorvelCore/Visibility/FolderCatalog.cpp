/*
 * Groups the session records by folder in one pass, adds the hidden folders, then sorts the rows
 * and hands them back. Records and the scratch folder meet under the same normalized path text, so
 * one folder gets one row however its path was written. Nothing is kept between calls.
 */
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

// The key itself is skipped, so a hidden folder is not its own parent: with "/a" and "/a/b"
// hidden, "/a/b" gives true and "/a" false.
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
  // Normalized as `folderKey` does it, or a root such as "/s/" would never equal its key "/s"
  // below.
  if (scratchRoot) root = SessionVisibility::normalize(*scratchRoot);

  std::map<std::string, Counts> counts;
  for (const auto& [id, entry] : entries) {
    if (entry.movedTo || !visibility.shows(entry.provider)) continue;
    const auto key = SessionVisibility::folderKey(entry.cwd, scratchRoot);
    if (!key) continue;
    // The row is made before either counter rises, so a folder whose let-go records all fail
    // `countsPast` still appears, with zeros.
    auto& count = counts[*key];
    if (!entry.hidden) {
      ++count.sessions;
    } else if (countsPast(entry)) {
      ++count.past;
    }
  }
  // Leaves the counts of folders already found untouched.
  for (const auto& folder : visibility.hiddenFolders) counts.try_emplace(folder);

  // Each path is folded once, not at every comparison of the sort.
  std::vector<std::pair<FileBrowserOrder::SortKey, FolderSummary>> sorted;
  sorted.reserve(counts.size());
  for (const auto& [key, count] : counts) {
    sorted.emplace_back(FileBrowserOrder::sortKey(key),
                        FolderSummary{.path = key,
                                      .isScratch = root == key,
                                      .sessions = count.sessions,
                                      .pastCount = count.past,
                                      .hidden = visibility.hiddenFolders.contains(key),
                                      .parentHidden = parentHidden(key, visibility)});
  }
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    // True just when `b` alone is the scratch folder, which puts that one last.
    if (a.second.isScratch != b.second.isScratch) return b.second.isScratch;
    return FileBrowserOrder::compare(a.first, b.first) < 0;
  });
  std::vector<FolderSummary> result;
  result.reserve(sorted.size());
  for (auto& [key, summary] : sorted) result.push_back(std::move(summary));
  return result;
}

}  // namespace FolderCatalog
