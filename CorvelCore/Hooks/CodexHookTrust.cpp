#include "Hooks/CodexHookTrust.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "Files/Files.h"
#include "Hooks/TOMLLine.h"
#include "Text/Text.h"
#include "Text/Unicode.h"
#include "Utf8.h"

namespace CodexHookTrust {
namespace {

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
  std::vector<std::string_view> result;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size();) {
    auto [scalar, width] = Text::scalarAt(text, at);
    if (Text::isNewline(scalar)) {
      result.push_back(text.substr(start, at - start));
      if (scalar == U'\r' && at + 1 < text.size() && text[at + 1] == '\n') ++width;
      start = at + width;
    }
    at += width;
  }
  result.push_back(text.substr(start));
  return result;
}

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
  std::vector<std::string_view> parts;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part == "..") {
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
  return result.empty() ? "." : result;
}

std::string sameFileForm(FileSystem& files, const std::string& path) {
  return standardised(Files::resolvedPath(files, path));
}

std::string suffix(std::string_view label, std::size_t group, std::size_t handler) {
  return std::string(label) + ":" + std::to_string(group) + ":" + std::to_string(handler);
}

// One key line's contribution: the key of hooks.state.<key>.trusted_hash when it approves one.
std::optional<std::string> approvedKey(const std::vector<std::string>& path, TOMLLine& value) {
  if (path.size() < 3 || path[0] != "hooks" || path[1] != "state") return std::nullopt;
  std::optional<std::string> hash;
  if (path.size() == 3 && value.next('{')) hash = value.inlineTableString("trusted_hash");
  if (path.size() == 4 && path[3] == "trusted_hash") hash = value.stringValue();
  if (!hash || hash->empty()) return std::nullopt;
  return path[2];
}

}  // namespace

std::optional<std::string> readConfig(FileSystem& files, const std::string& path) {
  auto text = Files::read(files, path, maxBytes);
  if (!text || !Utf8::isValid(*text)) return std::nullopt;
  return text;
}

std::optional<std::string> configForApproval(FileSystem& files, const std::string& path) {
  if (!Files::exists(files, path)) return std::string();
  return readConfig(files, path);
}

std::set<std::string> trustedKeys(std::string_view config) {
  if (config.starts_with(byteOrderMark)) config.remove_prefix(byteOrderMark.size());
  std::set<std::string> keys;
  std::optional<std::string> openDelimiter;
  int bracketDepth = 0;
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
      TOMLLine value = line;
      if (const int depth = value.bracketDepth(0); depth > 0) {
        bracketDepth = depth;
        continue;
      }
    }
    if (!table) continue;
    std::vector<std::string> full = *table;
    full.insert(full.end(), path->begin(), path->end());
    if (auto key = approvedKey(full, line)) keys.insert(std::move(*key));
  }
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
  std::vector<std::string> suffixes;
  for (const auto& [event, position] : positions) {
    if (const auto label = eventLabel(event))
      suffixes.push_back(suffix(*label, position.group, position.handler));
  }
  const int total = static_cast<int>(suffixes.size());
  if (!config) return {std::nullopt, total};
  if (suffixes.empty()) return {0, 0};

  std::multimap<std::string, std::string> pathsBySuffix;
  for (const auto& trusted : trustedKeys(*config)) {
    const auto parts = split(trusted);
    if (parts.size() <= 3) continue;
    const auto suffixStart = parts.end() - 3;
    pathsBySuffix.emplace(joined(suffixStart, parts.end()), joined(parts.begin(), suffixStart));
  }

  std::optional<std::string> hooksForm;
  int approved = 0;
  for (const auto& expected : suffixes) {
    const auto [begin, end] = pathsBySuffix.equal_range(expected);
    for (auto it = begin; it != end; ++it) {
      const std::string& path = it->second;
      if (path != hooksPath) {
        if (!hooksForm) hooksForm = sameFileForm(files, hooksPath);
        if (sameFileForm(files, path) != *hooksForm) continue;
      }
      ++approved;
      break;
    }
  }
  return {approved, total};
}

}  // namespace CodexHookTrust
