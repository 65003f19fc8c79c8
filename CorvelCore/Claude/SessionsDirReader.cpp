#include "Claude/SessionsDirReader.h"

#include <limits>

#include "Files/DirectoryListing.h"
#include "Files/Files.h"
#include "Json/JSONFields.h"
#include "Json/JSONMember.h"

namespace {

std::optional<Instant> millisecondsMember(const nlohmann::json& object, std::string_view key) {
  const auto* value = JSONMember::find(object, key);
  if (!value) return std::nullopt;
  const auto milliseconds = JSONFields::int64(*value);
  if (!milliseconds) return std::nullopt;
  return Instant::fromMillis(static_cast<double>(*milliseconds));
}

// Claude Code writes the start time as text; a number is kept as its decimal text so that the
// pid-reuse check is not silently lost.
std::optional<std::string> procStartMember(const nlohmann::json& object) {
  const auto* value = JSONMember::find(object, "procStart");
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number()) return value->dump();
  return std::nullopt;
}

}  // namespace

std::optional<LiveSessionRecord> SessionsDirReader::parse(const nlohmann::json& object) {
  const auto* pidValue = JSONMember::find(object, "pid");
  if (!pidValue) return std::nullopt;
  const auto pid = JSONFields::int64(*pidValue);
  if (!pid || *pid < std::numeric_limits<std::int32_t>::min() ||
      *pid > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  auto sessionId = JSONMember::text(object, "sessionId");
  if (!sessionId) return std::nullopt;

  const auto status = JSONMember::text(object, "status");
  return LiveSessionRecord{
      .pid = static_cast<std::int32_t>(*pid),
      .procStart = procStartMember(object),
      .sessionId = std::move(*sessionId),
      .cwd = JSONMember::text(object, "cwd").value_or(""),
      .name = JSONMember::text(object, "name"),
      .nameSource = JSONMember::text(object, "nameSource"),
      .kind = JSONMember::text(object, "kind"),
      .entrypoint = JSONMember::text(object, "entrypoint"),
      .status = status ? liveStatusFromText(*status) : LiveStatus::unknown,
      .waitingFor = JSONMember::text(object, "waitingFor"),
      .statusUpdatedAt = millisecondsMember(object, "statusUpdatedAt"),
      .startedAt = millisecondsMember(object, "startedAt"),
      .bridgeSessionId = JSONMember::text(object, "bridgeSessionId"),
  };
}

SessionsSnapshot SessionsDirReader::read() const {
  SessionsSnapshot snapshot;
  const auto listing = DirectoryListing::of(*files_, dir_);
  snapshot.folderUnlistable = listing.outcome == DirectoryListing::Outcome::unlistable;
  for (const auto& entry : listing.entries) {
    const std::string_view extension = Files::pathExtension(entry.name);
    if (extension != "json") continue;
    std::string name = entry.name.substr(0, entry.name.size() - extension.size() - 1);
    std::optional<LiveSessionRecord> record;
    if (const auto bytes = Files::read(*files_, dir_ + "/" + entry.name, maxFileSize)) {
      const auto json = nlohmann::json::parse(*bytes, nullptr, false);
      if (!json.is_discarded() && json.is_object()) record = parse(json);
    }
    if (record)
      snapshot.records.push_back(std::move(*record));
    else
      snapshot.unreadable.push_back(std::move(name));
  }
  return snapshot;
}
