/*
 * Scans the configuration text line by line for approval records and matches them with the app's
 * handlers. The text comes from readConfig or configForApproval; trustedHashes turns it into a map
 * from key to hash, and approval looks up each handler there by label and position, then by
 * current digest, then by file. Every function works from its arguments alone and keeps nothing
 * between calls.
 */
#include "Hooks/CodexHookTrust.h"

#include <array>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "Files/Files.h"
#include "Hooks/CodexHookHash.h"
#include "Hooks/SettingsSnapshot.h"
#include "Hooks/TOMLLine.h"
#include "Text/Text.h"
#include "Text/Unicode.h"
#include "Utf8.h"

namespace CodexHookTrust {
namespace {

using nlohmann::json;

// An event missing here gets no key, and approval leaves it out of the total, so it never holds
// the count below complete.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> labels{{
    {"SessionStart", "session_start"},
    {"SessionEnd", "session_end"},
    {"UserPromptSubmit", "user_prompt_submit"},
    {"PermissionRequest", "permission_request"},
    {"Stop", "stop"},
    {"PostToolUse", "post_tool_use"},
    {"Interrupt", "interrupt"},
}};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The text's lines without their breaks; a carriage return and line feed make one break.
std::vector<std::string_view> lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them. The last line is added even
  // when empty, so "a\r\nb\n" gives "a", "b" and "".
  std::vector<std::string_view> result;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    auto [scalar, width] = Text::scalarAt(text, at);
    if (Text::isNewline(scalar)) {
      result.push_back(text.substr(start, at - start));
      // Widening the break over the line feed keeps the pair from producing an extra empty line.
      if (scalar == U'\r' && at + 1 < text.size() && text[at + 1] == '\n') ++width;
      start = at + width;
    }
    at += width;
  }
  result.push_back(text.substr(start));
  return result;
}

// Empty parts are kept, so "a::b" gives "a", "" and "b", and joined can rebuild the exact text.
std::vector<std::string> split(std::string_view key) {
  std::vector<std::string> parts;
  for (;;) {
    const auto colon = key.find(':');
    parts.emplace_back(key.substr(0, colon));
    if (colon == std::string_view::npos) return parts;
    key.remove_prefix(colon + 1);
  }
}

std::string joined(std::vector<std::string>::const_iterator begin,
                   std::vector<std::string>::const_iterator end) {
  std::string text;
  for (auto it = begin; it != end; ++it) {
    if (it != begin) text += ':';
    text += *it;
  }
  return text;
}

// The path with "." and ".." parts and doubled slashes taken out, as text.
std::string standardised(const std::string& path) {
  // Works on the text alone and never looks at the disk: "/a/./b//../c" becomes "/a/c".
  std::vector<std::string_view> parts;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part == "..") {
      // A ".." cancels the part before it. With nothing to cancel it stays in a relative path, as
      // in "../a", and is dropped at the root, so "/../a" becomes "/a".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!path.starts_with('/')) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  std::string result = path.starts_with('/') ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += '/';
    result += parts[i];
  }
  // A relative path that cancels out entirely, such as "a/..", is the current folder; an absolute
  // one still has its "/".
  return result.empty() ? "." : result;
}

// Links are resolved before the text is tidied, because cancelling "link/.." first could name a
// different folder.
std::string sameFileForm(FileSystem& files, const std::string& path) {
  return standardised(Files::resolvedPath(files, path));
}

// For example "stop:0:1" for the second handler of the first group. key and approval both build on
// this, so the two stay in step.
std::string suffix(std::string_view label, std::size_t group, std::size_t handler) {
  return std::string(label) + ":" + std::to_string(group) + ":" + std::to_string(handler);
}

// One key line's contribution: the key of hooks.state.<key>.trusted_hash and the hash, when it
// approves one.
std::optional<std::pair<std::string, std::string>> approvedKey(const std::vector<std::string>& path,
                                                               TOMLLine& value) {
  // Two spellings reach here: a path of three parts whose value is an inline table holding
  // trusted_hash, and a path of four parts ending in trusted_hash with a string value. `value`
  // must stand at the start of the value.
  if (path.size() < 3 || path[0] != "hooks" || path[1] != "state") return std::nullopt;
  std::optional<std::string> hash;
  if (path.size() == 3 && value.next('{')) hash = value.inlineTableString("trusted_hash");
  if (path.size() == 4 && path[3] == "trusted_hash") hash = value.stringValue();
  if (!hash || hash->empty()) return std::nullopt;
  return std::pair{path[2], std::move(*hash)};
}

// One of the app's handlers, with the end its trust key must have.
struct Expected {
  std::string event;
  HookPosition position;
  std::string suffix;
};

// One approval record: the hooks file its key names and the approved hash.
struct Trusted {
  std::string path;
  std::string hash;
};

}  // namespace

std::optional<std::string> readConfig(FileSystem& files, const std::string& path) {
  auto text = Files::read(files, path, maxBytes);
  if (!text || !Utf8::isValid(*text)) return std::nullopt;
  return text;
}

std::optional<std::string> configForApproval(FileSystem& files, const std::string& path) {
  // A missing file means nothing is approved yet, so approval reports 0; an unreadable one gives
  // nothing, and the count stays unknown.
  if (!Files::exists(files, path)) return std::string();
  return readConfig(files, path);
}

std::map<std::string, std::string> trustedHashes(std::string_view config) {
  if (config.starts_with(byteOrderMark)) config.remove_prefix(byteOrderMark.size());
  std::map<std::string, std::string> hashes;
  // An open multi-line string or bracket carries over to the following lines. Until it closes they
  // are not read as keys or headers, so text inside a string that looks like an approval is not
  // taken for one.
  std::optional<std::string> openDelimiter;
  int bracketDepth = 0;
  // The empty path stands for the top level, before the first header. A header that cannot be
  // parsed leaves this absent, and the keys under it are skipped until the next header.
  std::optional<std::vector<std::string>> table = std::vector<std::string>{};
  for (const std::string_view text : lines(config)) {
    TOMLLine line(text);
    if (openDelimiter) {
      if (line.restContains(*openDelimiter)) openDelimiter.reset();
      continue;
    }
    if (bracketDepth > 0) {
      bracketDepth = line.bracketDepth(bracketDepth);
      continue;
    }
    if (line.atEnd()) continue;
    if (line.next('[')) {
      table = line.tableHeader();
      continue;
    }
    const auto path = line.keyPath();
    if (!path) continue;
    line.skipSpaces();
    if (!line.eat('=')) continue;
    line.skipSpaces();
    if (auto delimiter = line.multilineStringStart()) {
      if (!line.restContains(*delimiter)) openDelimiter = std::move(delimiter);
      continue;
    }
    if (line.next('[') || line.next('{')) {
      // Brackets are counted on a copy, so `line` still stands at the value's start when
      // approvedKey reads it. A value closed on its own line goes on to that step; one left open
      // is skipped whole.
      TOMLLine value = line;
      if (const int depth = value.bracketDepth(0); depth > 0) {
        bracketDepth = depth;
        continue;
      }
    }
    if (!table) continue;
    std::vector<std::string> full = *table;
    // Under the header [hooks.state."k"], the key trusted_hash becomes the four parts hooks,
    // state, k, trusted_hash; a fully dotted key at the top level gives the same path.
    full.insert(full.end(), path->begin(), path->end());
    // A key given twice keeps its last hash.
    if (auto approved = approvedKey(full, line))
      hashes[approved->first] = std::move(approved->second);
  }
  return hashes;
}

std::set<std::string> trustedKeys(std::string_view config) {
  std::set<std::string> keys;
  for (const auto& trusted : trustedHashes(config)) keys.insert(trusted.first);
  return keys;
}

std::optional<std::string_view> eventLabel(std::string_view event) {
  for (const auto& [name, label] : labels)
    if (name == event) return label;
  return std::nullopt;
}

std::optional<std::string> key(std::string_view hooksPath, std::string_view event,
                               std::size_t group, std::size_t handler) {
  const auto label = eventLabel(event);
  if (!label) return std::nullopt;
  return std::string(hooksPath) + ":" + suffix(*label, group, handler);
}

Approval approval(FileSystem& files, const std::optional<std::string>& config,
                  const std::string& hooksPath, const HookPositions& positions) {
  std::vector<Expected> expected;
  for (const auto& [event, position] : positions) {
    if (const auto label = eventLabel(event))
      expected.push_back({event, position, suffix(*label, position.group, position.handler)});
  }
  const int total = static_cast<int>(expected.size());
  // Without configuration text the total is still known, but the count is left absent rather than
  // 0.
  if (!config) return {std::nullopt, total};
  if (expected.empty()) return {0, 0};

  // Several hooks files can have a handler at the same event and position, so one suffix may lead
  // to several records.
  std::multimap<std::string, Trusted> trustedBySuffix;
  for (auto& [key, hash] : trustedHashes(*config)) {
    const auto parts = split(key);
    if (parts.size() <= 3) continue;
    // The path may itself contain colons, so the key is cut from its end:
    // "/a:b/hooks.json:stop:0:1" splits into five parts, of which the last three are the suffix
    // and the first two rejoin as the path.
    const auto suffixStart = parts.end() - 3;
    trustedBySuffix.emplace(joined(suffixStart, parts.end()),
                            Trusted{joined(parts.begin(), suffixStart), std::move(hash)});
  }
  if (trustedBySuffix.empty()) return {0, total};

  // Codex trusts a handler only while it is unchanged, so the hash is taken of the handler as
  // the hooks file holds it now, whoever edited it last.
  const auto root = SettingsSnapshot::take(files, hooksPath).root();
  const json* hooksRoot = std::get_if<json>(&root);
  std::optional<std::string> hooksForm;
  int approved = 0;
  for (const auto& handler : expected) {
    const auto [begin, end] = trustedBySuffix.equal_range(handler.suffix);
    // When the hooks file cannot be read no handler can be hashed, so none counts as approved.
    if (begin == end || !hooksRoot) continue;
    const auto hash = CodexHookHash::of(*hooksRoot, handler.event, handler.position);
    if (!hash) continue;
    for (auto it = begin; it != end; ++it) {
      const auto& [path, trustedHash] = it->second;
      if (trustedHash != *hash) continue;
      // Equal text settles it without touching the disk. Otherwise both paths are resolved, the
      // app's own at most once, so a key naming the file through a link still matches.
      if (path != hooksPath) {
        if (!hooksForm) hooksForm = sameFileForm(files, hooksPath);
        if (sameFileForm(files, path) != *hooksForm) continue;
      }
      ++approved;
      // One match is enough; a handler approved under two spellings of the path counts once, which
      // keeps the count within the total.
      break;
    }
  }
  return {approved, total};
}

}  // namespace CodexHookTrust
