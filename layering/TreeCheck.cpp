/*
 * Runs the whole check on a tree already in memory: it scans each checked source, resolves its
 * includes and asks the rules for a reason against each. Folders without a floor are added
 * afterwards.
 */
#include "TreeCheck.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "IncludeResolver.h"
#include "IncludeScanner.h"
#include "LayeringRules.h"

namespace {

Breach unplacedFolder(const std::string& folder) {
  const std::string path =
      folder == LayeringRules::topLevelFiles ? "Tovabrook" : "Tovabrook/" + folder;
  return {path, 0, {}, "no floor in " + std::string(FloorTable::path) + "; every folder needs one"};
}

}  // namespace

namespace TreeCheck {

std::vector<Breach> run(const SourceTree& tree, const QtHeaders& qt, const FloorTable& floors) {
  std::vector<Breach> breaches;
  std::vector<std::string> checkedFiles;
  const IncludeResolver resolver(tree.files, qt);
  for (const auto& [file, text] : tree.checkedSources) {
    checkedFiles.push_back(file);
    for (const IncludeDirective& include : IncludeScanner::scan(text))
      if (std::optional<std::string> reason =
              LayeringRules::breachOf(file, resolver.resolve(file, include), floors))
        breaches.push_back({file, include.line, include.name, std::move(*reason)});
  }
  for (const std::string& folder : LayeringRules::foldersWithoutFloor(checkedFiles, floors))
    breaches.push_back(unplacedFolder(folder));
  // Folder breaches were appended last, and the sort moves them in among the files:
  // "Tovabrook/App" comes just before the breaches of the files below it.
  std::stable_sort(breaches.begin(), breaches.end(), [](const Breach& a, const Breach& b) {
    return std::tie(a.path, a.line) < std::tie(b.path, b.line);
  });
  return breaches;
}

}  // namespace TreeCheck
