/*
 * Walks from the root through two folder levels to the desktop session files and collects the
 * session ids of those marked as project threads. `leafDirectories` supplies the folders for
 * `scan`, which picks files by name and type and hands each to `projectThreadSessionId`. A file
 * that cannot be read or decoded adds no id, and the scan goes on.
 */
#include "Claude/ProjectSessionReader.h"

#include <nlohmann/json.hpp>

#include "Files/DirectoryListing.h"
#include "Files/Files.h"
#include "Json/JSONDocument.h"
#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"

namespace {

// The members of a desktop session file that matter here. Decoded strictly: a member of the
// wrong type makes the whole file unusable, while null counts as absent.
struct DesktopSessionStub {
  std::optional<std::string> cliSessionId;
  std::optional<bool> projectThreadChild;
};

// The spawn object's flag; nothing when the object or its flag has the wrong kind.
std::optional<std::optional<bool>> projectThreadChild(const nlohmann::json& spawn) {
  if (!spawn.is_object()) return std::nullopt;
  JSONObjectReader members(spawn);
  auto flag = members.strict("projectThreadChild", JSONFields::boolean);
  if (members.failed()) return std::nullopt;
  // The outer optional tells whether the object is usable, the inner one whether it has the flag.
  // An empty object thus gives a filled result without a flag, while a flag of "yes" has already
  // failed above.
  return flag;
}

std::optional<DesktopSessionStub> decodeStub(const nlohmann::json& object) {
  JSONObjectReader members(object);
  auto id = members.strict("cliSessionId", JSONFields::string);
  const auto child = members.strict("remoteControlSpawn", projectThreadChild);
  // Asked after both reads, so a wrong type in either member rejects the file.
  if (members.failed()) return std::nullopt;
  // A missing spawn object and one without the flag both end up as no flag.
  return DesktopSessionStub{std::move(id), child.value_or(std::nullopt)};
}

}  // namespace

std::vector<std::string> ProjectSessionReader::subdirectories(const std::string& folder) const {
  std::vector<std::string> folders;
  for (const auto& entry : DirectoryListing::of(*files_, folder).entries)
    if (entry.type == std::filesystem::file_type::directory)
      folders.push_back(folder + "/" + entry.name);
  return folders;
}

std::map<std::string, std::optional<FileTime>> ProjectSessionReader::leafDirectories() const {
  std::map<std::string, std::optional<FileTime>> leaves;
  for (const auto& middle : subdirectories(root_))
    for (const auto& leaf : subdirectories(middle)) {
      struct stat status {};
      // A leaf whose time cannot be read stays in the map without one, so it is still scanned, and
      // a time that becomes readable later shows as a change.
      leaves[leaf] = files_->stat(leaf, &status) == 0
                         ? std::optional(FileTime::modificationOf(status))
                         : std::nullopt;
    }
  return leaves;
}

std::optional<std::string> ProjectSessionReader::projectThreadSessionId(
    const std::string& path) const {
  const auto bytes = Files::read(*files_, path, maxFileSize);
  if (!bytes) return std::nullopt;
  const auto object = JSONDocument::parseObject(*bytes);
  const auto stub = object ? decodeStub(*object) : std::nullopt;
  // Comparing the optional with true turns away both an absent flag and a false one.
  if (!stub || stub->projectThreadChild != true || !stub->cliSessionId ||
      stub->cliSessionId->empty())
    return std::nullopt;
  return stub->cliSessionId;
}

std::set<std::string> ProjectSessionReader::scan() const {
  std::set<std::string> ids;
  for (const auto& [leaf, modified] : leafDirectories())
    for (const auto& entry : DirectoryListing::of(*files_, leaf).entries) {
      // "local_1.json" passes as a regular file; "local_1.json.tmp" and a folder named
      // "local_1.json" do not.
      if (!entry.name.starts_with("local_") || Files::pathExtension(entry.name) != "json" ||
          entry.type != std::filesystem::file_type::regular)
        continue;
      // Two files that name the same session leave one id in the set.
      if (auto id = projectThreadSessionId(leaf + "/" + entry.name)) ids.insert(std::move(*id));
    }
  return ids;
}
