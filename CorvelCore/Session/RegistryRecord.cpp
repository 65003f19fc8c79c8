/*
 * Converts a session record to and from its JSON element. Writing goes through the `encoded`
 * overloads, which turn times, enums and character assignments into JSON values, and through
 * `putPresent` for optional fields. Reading hands each key and a matching converter to one
 * JSONObjectReader, which is asked about failure once at the end. Both directions spell out the
 * keys separately, so a key renamed in one must be renamed in the other.
 */
#include "Session/RegistryRecord.h"

#include <string>
#include <type_traits>

#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"

namespace {

using Json = nlohmann::json;

// Converter passed to the reader for the time keys. A value that is not a number gives none, and
// the way the key is read then decides between failing the record and taking a default.
std::optional<Instant> instant(const Json& value) {
  const auto seconds = JSONFields::number(value);
  if (!seconds) return std::nullopt;
  return Instant(*seconds);
}

// With one overload for each kind of stored value, `putPresent` can treat optional fields of
// different types alike. Times become plain numbers of seconds, the form that `instant` reads
// back.
Json encoded(const std::string& text) { return text; }
Json encoded(Instant time) { return time.secondsSince1970(); }
Json encoded(const CharacterAssignment& assignment) { return toJson(assignment); }

// Enums are stored by text, so reordering the enumerators leaves existing files readable, while
// changing a text does not: EndReason::reboot is stored as "reboot".
template <typename Enum>
requires std::is_enum_v<Enum> Json encoded(Enum value) { return std::string(toString(value)); }

// Serves the process ids, the task count and the process start time. No type is both an enum and
// arithmetic, so the two constrained templates never compete.
template <typename Number>
requires std::is_arithmetic_v<Number> Json encoded(Number number) { return number; }

// An empty optional adds no key at all, not even a null one.
template <typename Value>
void putPresent(Json& object, const char* key, const std::optional<Value>& value) {
  if (value) object[key] = encoded(*value);
}

}  // namespace

Json toJson(const SessionEntry& entry) {
  // Set key by key: an initialiser list makes a two-element array of every pair first.
  Json object = Json::object();
  object["id"] = entry.id;
  object["name"] = entry.name;
  object["cwd"] = entry.cwd;
  object["origin"] = encoded(entry.origin);
  object["remoteControl"] = entry.remoteControl;
  object["firstSeen"] = encoded(entry.firstSeen);
  object["lastSeenAlive"] = encoded(entry.lastSeenAlive);
  object["hasCompletedTurn"] = entry.hasCompletedTurn;
  object["hidden"] = entry.hidden;
  object["deathPending"] = entry.deathPending;
  object["sessionEndSeen"] = entry.sessionEndSeen;
  object["nameDerived"] = entry.nameDerived;
  object["provider"] = encoded(entry.provider);
  // Has to be written even when false, because a missing key reads back as true.
  object["codexConfirmed"] = entry.codexConfirmed;
  object["stripOut"] = entry.stripOut;
  putPresent(object, "jobShortId", entry.jobShortId);
  putPresent(object, "bridgeSessionId", entry.bridgeSessionId);
  putPresent(object, "character", entry.character);
  putPresent(object, "endedAt", entry.endedAt);
  putPresent(object, "endReason", entry.endReason);
  putPresent(object, "workingSince", entry.workingSince);
  putPresent(object, "doneSince", entry.doneSince);
  putPresent(object, "troubleMessage", entry.troubleMessage);
  putPresent(object, "hiddenAt", entry.hiddenAt);
  putPresent(object, "movedTo", entry.movedTo);
  putPresent(object, "previousCharacter", entry.previousCharacter);
  putPresent(object, "lastPid", entry.lastPid);
  putPresent(object, "unhiddenAt", entry.unhiddenAt);
  putPresent(object, "customName", entry.customName);
  putPresent(object, "transcriptCustomTitle", entry.transcriptCustomTitle);
  putPresent(object, "transcriptAITitle", entry.transcriptAITitle);
  putPresent(object, "backgroundTasksAtStop", entry.backgroundTasksAtStop);
  putPresent(object, "ideBundleId", entry.ideBundleId);
  putPresent(object, "codexPhase", entry.codexPhase);
  putPresent(object, "codexSignalAt", entry.codexSignalAt);
  putPresent(object, "codexPid", entry.codexPid);
  putPresent(object, "codexProcStart", entry.codexProcStart);
  // The key differs from the field's name. Leaving out false loses nothing, since a missing
  // "pinned" reads back as false.
  if (entry.legacyPinned) object["pinned"] = true;
  return object;
}

std::optional<SessionEntry> sessionEntryFromJson(const Json& value) {
  using namespace JSONFields;
  // Designated initialisers must follow the declaration order of SessionEntry and are evaluated in
  // that order, so a new field goes in the same place in both. The choice between strict and
  // lenient matters: "hidden" holding a text rejects the whole record, while "stripOut" holding a
  // text just becomes false.
  JSONObjectReader read(value);
  // In the order of the format's table, so that the first bad required or strict key ends it.
  SessionEntry entry{
      .id = read.required("id", string),
      .name = read.required("name", string),
      .cwd = read.strict("cwd", string, ""),
      .origin = read.lenient("origin", enumeration<SessionOrigin>, SessionOrigin::terminal),
      .jobShortId = read.strict("jobShortId", string),
      .remoteControl = read.strict("remoteControl", boolean, false),
      .bridgeSessionId = read.strict("bridgeSessionId", string),
      .character = read.lenient("character", characterAssignmentFromJson),
      .firstSeen = read.required("firstSeen", instant),
      .lastSeenAlive = read.required("lastSeenAlive", instant),
      .endedAt = read.strict("endedAt", instant),
      .endReason = read.lenient("endReason", enumeration<EndReason>),
      .hasCompletedTurn = read.strict("hasCompletedTurn", boolean, false),
      .workingSince = read.strict("workingSince", instant),
      .doneSince = read.strict("doneSince", instant),
      .troubleMessage = read.strict("troubleMessage", string),
      .hidden = read.strict("hidden", boolean, false),
      .hiddenAt = read.strict("hiddenAt", instant),
      .movedTo = read.strict("movedTo", string),
      .previousCharacter = read.lenient("previousCharacter", characterAssignmentFromJson),
      .lastPid = read.strict("lastPid", int32),
      .deathPending = read.strict("deathPending", boolean, false),
      .sessionEndSeen = read.strict("sessionEndSeen", boolean, false),
      .unhiddenAt = read.strict("unhiddenAt", instant),
      .nameDerived = read.lenient("nameDerived", boolean, false),
      .customName = read.lenient("customName", string),
      .transcriptCustomTitle = read.lenient("transcriptCustomTitle", string),
      .transcriptAITitle = read.lenient("transcriptAITitle", string),
      .backgroundTasksAtStop = read.lenient("backgroundTasksAtStop", exactInteger),
      .provider = read.lenient("provider", enumeration<SessionProvider>, SessionProvider::claude),
      .ideBundleId = read.lenient("ideBundleId", string),
      .codexPhase = read.lenient("codexPhase", enumeration<CodexPhase>),
      .codexSignalAt = read.lenient("codexSignalAt", instant),
      .codexPid = read.lenient("codexPid", int32),
      .codexProcStart = read.lenient("codexProcStart", number),
      .codexConfirmed = read.lenient("codexConfirmed", boolean, true),
      .stripOut = read.lenient("stripOut", boolean, false),
      .legacyPinned = read.lenient("pinned", boolean, false),
  };
  // The initialiser above cannot return halfway, so failure is checked only once the entry is
  // built, and an entry with a failed key is dropped whole.
  if (read.failed()) return std::nullopt;
  return entry;
}
