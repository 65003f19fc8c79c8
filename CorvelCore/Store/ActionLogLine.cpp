// The pure text rules of the action log's lines.
#include <cmath>
#include <cstdio>
#include <ctime>

#include <utf8proc.h>

#include "Graphemes.h"
#include "Store/ActionLog.h"
#include "Text/Text.h"
#include "Text/Unicode.h"

namespace {

constexpr std::size_t maxFieldCharacters = 200;
constexpr std::size_t shortIdCharacters = 8;
constexpr std::string_view codexPrefix = "codex:";

std::string isoTime(Instant time) {
  const auto seconds = static_cast<std::time_t>(std::floor(time.secondsSince1970()));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

// Letters, marks, decimal digits and connector punctuation, as "\w" reads them.
bool isWordCharacter(char32_t scalar) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(scalar))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_PC:
      return true;
    default:
      return false;
  }
}

bool mayStandBeforeHome(std::optional<char32_t> previous, std::string_view before) {
  if (before.ends_with("file://")) return true;
  if (!previous) return true;
  const char32_t c = *previous;
  return !(isWordCharacter(c) || c == U'.' || c == U'/' || c == U'~' || c == U'-');
}

// The home must end as a whole name: "/home/me/x" matches, "/home/me2" and "/home/me-old" do not.
bool mayStandAfterHome(std::string_view after) {
  if (after.empty()) return true;
  const auto [next, width] = Text::scalarAt(after, 0);
  if (isWordCharacter(next) || next == U'-') return false;
  // A dot may end a sentence or continue a name, so the character after it decides: "/home/me.
  // Then" matches, "/home/me.old" does not.
  if (next != U'.' || after.size() == width) return true;
  const auto [following, ignored] = Text::scalarAt(after, width);
  return !(isWordCharacter(following) || following == U'.' || following == U'-');
}

std::string withoutHome(std::string_view text, std::string_view home) {
  // Dropping the final slash lets the bare folder match too, and keeps the slash in the output:
  // "/home/me/x" becomes "~/x".
  if (home.ends_with('/')) home.remove_suffix(1);
  // A home of "/" is empty by now. An empty home could match without moving `at` forward, and the
  // loop would not end.
  if (home.size() < 2) return std::string(text);
  std::string out;
  std::optional<char32_t> previous;
  for (std::size_t at = 0; at < text.size();) {
    const auto rest = text.substr(at);
    if (rest.starts_with(home) && mayStandBeforeHome(previous, text.substr(0, at)) &&
        mayStandAfterHome(rest.substr(home.size()))) {
      out += '~';
      // Holds what stood in the source text, not the "~" just written, because the boundary rules
      // judge the source.
      previous = Text::lastScalar(home);
      at += home.size();
      continue;
    }
    // Moves by whole scalars, so `previous` is a full character even in Korean text.
    const auto [scalar, width] = Text::scalarAt(text, at);
    out.append(text.substr(at, width));
    previous = scalar;
    at += width;
  }
  return out;
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// 8-4-4-4-12 hex digits starting exactly at the front of `text`.
bool startsWithUUID(std::string_view text) {
  static constexpr std::size_t groups[] = {8, 4, 4, 4, 12};
  std::size_t at = 0;
  for (std::size_t group = 0; group < 5; ++group) {
    if (group > 0) {
      if (at >= text.size() || text[at] != '-') return false;
      ++at;
    }
    for (std::size_t i = 0; i < groups[group]; ++i, ++at)
      if (at >= text.size() || !isHexDigit(text[at])) return false;
  }
  return true;
}

// 32 hex digits and four hyphens, the sum of the groups in startsWithUUID; the two must agree.
constexpr std::size_t uuidLength = 36;

// Keeps the first group: "12345678-1234-1234-1234-123456789abc" becomes "12345678". The text
// around a UUID is not examined, so one that directly follows other letters is shortened as well.
std::string withShortUUIDs(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (startsWithUUID(text.substr(at))) {
      out.append(text.substr(at, 8));
      at += uuidLength;
    } else {
      // Copying single bytes leaves UTF-8 text intact, since a UUID is pure ASCII and cannot begin
      // inside a longer character.
      out += text[at++];
    }
  }
  return out;
}

bool isShortHexId(std::string_view argument) {
  if (argument.size() != 8) return false;
  for (const char c : argument)
    if (!isHexDigit(c)) return false;
  return true;
}

// A list of what may appear in the log. An argument of another form is hidden by describe, so a
// new subcommand shows as "<…>" until it is added here.
bool isLoggedAsWritten(std::string_view argument) {
  return argument.starts_with('-') || argument == "stop" || argument == "respawn" ||
         argument == "logs" || argument == "attach" || isShortHexId(argument);
}

constexpr std::size_t maxMessageCharacters = 160;

}  // namespace

std::string ActionLog::describe(const SessionAction& action) {
  return std::string(toString(action.kind()));
}

std::string ActionLog::describe(const PlannedCommand& plan, std::string_view sessionId) {
  const auto* cli = plan.as<PlannedCommand::Cli>();
  if (!cli) return std::string(toString(plan.kind()));
  std::string text = "cli";
  for (const auto& argument : cli->args) {
    text += ' ';
    // The session id is tested first, so a full id is shortened instead of hidden. The arguments
    // "stop", that id and "hello" give "cli stop 12345678 <…>".
    if (argument == sessionId)
      text += shortSession(argument);
    else if (isLoggedAsWritten(argument))
      text += argument;
    else
      text += "<…>";
  }
  return text;
}

std::string ActionLog::describe(const ActionOutcome& outcome, std::optional<int> status) {
  const std::string statusText = status ? " exit=" + std::to_string(*status) : "";
  switch (outcome.kind()) {
    case ActionOutcome::Kind::ok:
      return "ok" + statusText;
    case ActionOutcome::Kind::failed:
      // Cut to 160 so that the words in front still fit the 200 characters that line allows a
      // field: "failed exit=1: " takes 15, 175 in all.
      return "failed" + statusText + ": " +
             Graphemes::prefix(field(outcome.as<ActionOutcome::Failed>()->message),
                               maxMessageCharacters);
    case ActionOutcome::Kind::stopElsewhere:
      return "stopElsewhere";
    case ActionOutcome::Kind::ignoredBusy:
      return "busy";
  }
  return {};
}

std::string ActionLog::redact(std::string_view text, std::string_view home) {
  // The home goes first: if its path holds a UUID, shortening that one beforehand would keep the
  // home from being found.
  return withShortUUIDs(withoutHome(text, home));
}

std::string ActionLog::field(std::string_view text) {
  std::string line(Text::firstNonEmptyLine(text));
  for (char& c : line)
    if (c == '\t') c = ' ';
  // Trimmed before the cut, so leading blanks do not use up the 200 characters.
  return Graphemes::prefix(Text::trimmedSpacesAndTabs(line), maxFieldCharacters);
}

std::string ActionLog::shortSession(const std::optional<std::string>& session) {
  if (!session) return "-";
  const std::string_view id = *session;
  // The prefix does not count toward the eight characters: "codex:12345678-1234" becomes
  // "codex:12345678".
  if (id.starts_with(codexPrefix))
    return std::string(codexPrefix) +
           Graphemes::prefix(id.substr(codexPrefix.size()), shortIdCharacters);
  return Graphemes::prefix(id, shortIdCharacters);
}

std::string ActionLog::line(Instant time, std::string_view action,
                            const std::optional<std::string>& origin,
                            const std::optional<std::string>& session, std::string_view step,
                            std::string_view result, std::string_view home) {
  // The order here is the order of the columns in the log.
  const std::string values[] = {isoTime(time),         std::string(action), origin.value_or("-"),
                                shortSession(session), std::string(step),   std::string(result)};
  // Redacts before cutting: a UUID or home path sliced at character 200 would no longer be
  // recognized, and its remains would reach the log.
  std::string out = field(redact(values[0], home));
  for (std::size_t i = 1; i < std::size(values); ++i) {
    out += '\t';
    out += field(redact(values[i], home));
  }
  return out;
}
