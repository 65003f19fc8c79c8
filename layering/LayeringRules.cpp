/*
 * Decides which files are held to the layering and whether a resolved include breaks it. breachOf
 * takes one include and picks the rule by the kind of target: the Qt rule, or the project rule,
 * which looks at the roots first and at the floor table only between two files of Tovabrook. The
 * rules give a reason for a breach and nothing for an include that is allowed. foldersWithoutFloor
 * works from the files alone, so it finds a folder even when none of its includes is at fault.
 */
#include "LayeringRules.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "SourceRoot.h"

namespace {

std::string shown(std::string_view folder) {
  return folder == LayeringRules::topLevelFiles ? "the top-level files" : std::string(folder);
}

std::string noFloor(std::string_view folder) {
  return shown(folder) + " has no floor in " + std::string(FloorTable::path);
}

std::optional<std::string> floorBreach(std::string_view from, std::string_view to,
                                       const FloorTable& floors) {
  // Comes before the lookups, so files of one folder may include one another even on an apart
  // floor or with no floor at all.
  if (from == to) return std::nullopt;
  const std::optional<FloorTable::Floor> fromFloor = floors.floorOf(from);
  if (!fromFloor) return noFloor(from);
  const std::optional<FloorTable::Floor> toFloor = floors.floorOf(to);
  if (!toFloor) return noFloor(to);
  // Includes may only go down or stay level: floor 3 may include floor 1, but floor 1 including
  // floor 3 is a breach.
  if (toFloor->level > fromFloor->level)
    return shown(from) + " on floor " + std::to_string(fromFloor->level) + " includes nothing of " +
           shown(to) + " on floor " + std::to_string(toFloor->level);
  // FloorTable::parse gives each line its own level, so two folders on one level share the same
  // `apart` value and testing one is enough.
  if (toFloor->level == fromFloor->level && fromFloor->apart)
    return shown(from) + " and " + shown(to) + " stand apart on floor " +
           std::to_string(fromFloor->level);
  return std::nullopt;
}

std::string listed(const std::vector<std::string>& paths) {
  std::string list;
  for (std::size_t index = 0; index < paths.size(); ++index) {
    // Two paths read "a and b", three read "a, b and c".
    if (index > 0) list += index + 1 == paths.size() ? " and " : ", ";
    list += paths[index];
  }
  return list;
}

// True for an empty list as well, but IncludeResolver reports a Qt header only with at least one
// path.
bool onlyWidgets(const std::vector<std::string>& qtPaths) {
  return std::all_of(qtPaths.begin(), qtPaths.end(),
                     [](const std::string& path) { return path.starts_with("QtWidgets/"); });
}

std::optional<std::string> qtBreach(SourceRoot from, const std::vector<std::string>& qtPaths) {
  switch (from) {
    case SourceRoot::HookRecord:
    case SourceRoot::CorvelCore:
      return std::string(SourceRoots::name(from)) + " includes no Qt";
    case SourceRoot::CorvelArt:
      // A name that Qt also has outside QtWidgets/ is let through.
      if (onlyWidgets(qtPaths)) return "CorvelArt includes nothing of QtWidgets";
      return std::nullopt;
    case SourceRoot::Tovabrook:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> projectFileBreach(std::string_view includingFile, SourceRoot from,
                                             const std::string& included,
                                             const FloorTable& floors) {
  const std::optional<SourceRoot> to = SourceRoots::of(included);
  if (!to) return std::nullopt;
  if (!SourceRoots::sees(from, *to))
    return std::string(SourceRoots::name(from)) + " includes nothing of " +
           std::string(SourceRoots::name(*to));
  if (from != SourceRoot::Tovabrook || *to != SourceRoot::Tovabrook) return std::nullopt;
  return floorBreach(LayeringRules::tovabrookFolder(includingFile),
                     LayeringRules::tovabrookFolder(included), floors);
}

}  // namespace

namespace LayeringRules {

bool isChecked(std::string_view path) {
  const std::filesystem::path file(path);
  if (file.extension() != ".h" && file.extension() != ".cpp") return false;
  if (!SourceRoots::of(path)) return false;
  // Compares whole components at any depth: "CorvelCore/a/tests/B.cpp" is left out, while
  // "CorvelCore/testsuite/B.cpp" is checked.
  return std::none_of(file.begin(), file.end(), [](const std::filesystem::path& component) {
    return component == "tests" || component == "bench";
  });
}

// For "Tovabrook/App/ui/Window.cpp" the slashes are at 9 and 13, so the three characters from 10
// give "App". "Tovabrook/main.cpp" has no second slash and gives `topLevelFiles`.
std::string tovabrookFolder(std::string_view path) {
  const std::size_t afterRoot = path.find('/');
  const std::size_t afterFolder = path.find('/', afterRoot + 1);
  if (afterRoot == std::string_view::npos || afterFolder == std::string_view::npos)
    return std::string(topLevelFiles);
  return std::string(path.substr(afterRoot + 1, afterFolder - afterRoot - 1));
}

std::optional<std::string> breachOf(std::string_view includingFile, const IncludeTarget& target,
                                    const FloorTable& floors) {
  const std::optional<SourceRoot> from = SourceRoots::of(includingFile);
  if (!from) return std::nullopt;
  switch (target.kind) {
    case IncludeTarget::Kind::unknown:
      return std::nullopt;
    case IncludeTarget::Kind::ambiguous:
      return "ambiguous include: " + listed(target.paths);
    case IncludeTarget::Kind::qtHeader:
      return qtBreach(*from, target.paths);
    case IncludeTarget::Kind::projectFile:
      // The resolver gives exactly one path with this kind, so the front is the whole answer.
      return projectFileBreach(includingFile, *from, target.paths.front(), floors);
  }
  return std::nullopt;
}

std::vector<std::string> foldersWithoutFloor(const std::vector<std::string>& checkedFiles,
                                             const FloorTable& floors) {
  // The set names a folder once however many files it holds, and keeps the result in order.
  std::set<std::string> folders;
  for (const std::string& file : checkedFiles)
    if (SourceRoots::of(file) == SourceRoot::Tovabrook)
      if (std::string folder = tovabrookFolder(file); !floors.floorOf(folder))
        folders.insert(std::move(folder));
  return {folders.begin(), folders.end()};
}

}  // namespace LayeringRules
