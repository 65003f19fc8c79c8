/*
 * Turns an include into the file it names by trying places in a fixed order: beside the includer,
 * the roots it sees, the roots it does not see, then Qt. The first place with a match decides.
 */
#include "IncludeResolver.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "SourceRoot.h"

namespace {

// Works on the text alone: "Tovabrook/App/../Model/A.h" becomes "Tovabrook/Model/A.h", the form
// the project's paths have.
std::string normalized(const std::filesystem::path& path) {
  return path.lexically_normal().generic_string();
}

// "../CorvelCore/A.h" leads to the same file from each root; keeping it once stops it from
// counting as ambiguous.
void addOnce(std::vector<std::string>& paths, std::string path) {
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
}

}  // namespace

IncludeResolver::IncludeResolver(std::set<std::string, std::less<>> projectFiles, QtHeaders qt)
    : projectFiles_(std::move(projectFiles)), qt_(std::move(qt)) {}

IncludeTarget IncludeResolver::resolve(std::string_view includingFile,
                                       const IncludeDirective& include) const {
  using Kind = IncludeTarget::Kind;
  if (!include.angled) {
    const std::string beside =
        normalized(std::filesystem::path(includingFile).parent_path() / include.name);
    if (projectFiles_.contains(beside)) return {Kind::projectFile, {beside}};
  }

  const std::optional<SourceRoot> from = SourceRoots::of(includingFile);
  std::vector<std::string> seen;
  std::vector<std::string> outOfSight;
  for (SourceRoot root : SourceRoots::all) {
    std::string candidate =
        normalized(std::filesystem::path(SourceRoots::name(root)) / include.name);
    if (!projectFiles_.contains(candidate)) continue;
    addOnce(from && SourceRoots::sees(*from, root) ? seen : outOfSight, std::move(candidate));
  }
  if (seen.size() > 1) return {Kind::ambiguous, std::move(seen)};
  if (seen.size() == 1) return {Kind::projectFile, std::move(seen)};
  // Used only when no visible root has the name. Roots are tried lowest first, so the lowest is
  // named.
  if (!outOfSight.empty()) return {Kind::projectFile, {outOfSight.front()}};

  if (std::vector<std::string> inQt = qt_.find(include.name); !inQt.empty())
    return {Kind::qtHeader, std::move(inQt)};
  return {};
}
