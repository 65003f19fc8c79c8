#include "Hooks/TOMLLine.h"

#include <algorithm>
#include <cstdint>

#include "Graphemes.h"

namespace {

bool isBareKeyCharacter(std::string_view character) {
  if (character.size() != 1) return false;
  const char c = character.front();
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

std::optional<std::uint32_t> hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

// An unsigned hexadecimal number with an optional leading "+", as a strict integer parser reads.
std::optional<std::uint64_t> hexNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const auto digit = hexDigit(c);
    if (!digit) return std::nullopt;
    value = value * 16 + *digit;
  }
  return value;
}

void appendUtf8(std::string& out, std::uint32_t scalar) {
  if (scalar < 0x80) {
    out += static_cast<char>(scalar);
  } else if (scalar < 0x800) {
    out += static_cast<char>(0xC0 | (scalar >> 6));
    out += static_cast<char>(0x80 | (scalar & 0x3F));
  } else if (scalar < 0x10000) {
    out += static_cast<char>(0xE0 | (scalar >> 12));
    out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (scalar & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (scalar >> 18));
    out += static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (scalar & 0x3F));
  }
}

}  // namespace

TOMLLine::TOMLLine(std::string_view line) : characters(Graphemes::split(line)) {}

bool TOMLLine::next(char c) const {
  return cursor < characters.size() && characters[cursor] == std::string_view(&c, 1);
}

void TOMLLine::skipSpaces() {
  while (next(' ') || next('\t')) ++cursor;
}

bool TOMLLine::eat(char c) {
  if (!next(c)) return false;
  ++cursor;
  return true;
}

bool TOMLLine::atEnd() {
  skipSpaces();
  return cursor >= characters.size() || next('#');
}

std::optional<std::string> TOMLLine::keyPart() {
  if (next('"')) return basicString();
  if (next('\'')) return literalString();
  std::string bare;
  while (cursor < characters.size() && isBareKeyCharacter(characters[cursor]))
    bare += characters[cursor++];
  if (bare.empty()) return std::nullopt;
  return bare;
}

std::optional<std::vector<std::string>> TOMLLine::keyPath() {
  skipSpaces();
  auto part = keyPart();
  if (!part) return std::nullopt;
  std::vector<std::string> parts{std::move(*part)};
  for (;;) {
    const std::size_t afterPart = cursor;
    skipSpaces();
    if (!eat('.')) {
      cursor = afterPart;
      return parts;
    }
    skipSpaces();
    part = keyPart();
    if (!part) return std::nullopt;
    parts.push_back(std::move(*part));
  }
}

std::optional<std::vector<std::string>> TOMLLine::tableHeader() {
  if (!eat('[') || next('[')) return std::nullopt;
  skipSpaces();
  auto path = keyPath();
  if (!path) return std::nullopt;
  skipSpaces();
  if (!eat(']') || !atEnd()) return std::nullopt;
  return path;
}

std::optional<std::string> TOMLLine::escaped() {
  if (cursor >= characters.size()) return std::nullopt;
  const std::string_view c = characters[cursor++];
  if (c == "\"" || c == "\\") return std::string(c);
  if (c == "n") return "\n";
  if (c == "t") return "\t";
  if (c == "r") return "\r";
  if (c == "b") return "\b";
  if (c == "f") return "\f";
  if (c == "e") return "\x1B";
  if (c != "u" && c != "U") return std::nullopt;
  const std::size_t digits = c == "u" ? 4 : 8;
  if (characters.size() - cursor < digits) return std::nullopt;
  std::string number;
  for (std::size_t i = 0; i < digits; ++i) number += characters[cursor++];
  const auto scalar = hexNumber(number);
  if (!scalar || *scalar > 0x10FFFF || (*scalar >= 0xD800 && *scalar <= 0xDFFF))
    return std::nullopt;
  std::string out;
  appendUtf8(out, static_cast<std::uint32_t>(*scalar));
  return out;
}

std::optional<std::string> TOMLLine::basicString() {
  if (!eat('"')) return std::nullopt;
  std::string text;
  while (cursor < characters.size()) {
    const std::string_view c = characters[cursor++];
    if (c == "\"") return text;
    if (c != "\\") {
      text += c;
      continue;
    }
    const auto escape = escaped();
    if (!escape) return std::nullopt;
    text += *escape;
  }
  return std::nullopt;
}

std::optional<std::string> TOMLLine::literalString() {
  if (!eat('\'')) return std::nullopt;
  std::string text;
  while (cursor < characters.size()) {
    const std::string_view c = characters[cursor++];
    if (c == "'") return text;
    text += c;
  }
  return std::nullopt;
}

std::optional<std::string> TOMLLine::stringValue() {
  if (next('"')) return basicString();
  if (next('\'')) return literalString();
  return std::nullopt;
}

std::optional<std::string> TOMLLine::multilineStringStart() {
  for (const char quote : {'"', '\''}) {
    const std::string delimiter(3, quote);
    if (characters.size() - cursor >= 3 &&
        std::all_of(characters.begin() + static_cast<std::ptrdiff_t>(cursor),
                    characters.begin() + static_cast<std::ptrdiff_t>(cursor + 3),
                    [&](std::string_view c) { return c == std::string_view(&quote, 1); })) {
      cursor += 3;
      return delimiter;
    }
  }
  return std::nullopt;
}

bool TOMLLine::skipValue() {
  int depth = 0;
  while (cursor < characters.size()) {
    if (next('"') || next('\'')) {
      if (!stringValue()) return false;
    } else if (next('[') || next('{')) {
      ++depth;
      ++cursor;
    } else if (next(']') || next('}')) {
      if (depth == 0) return true;
      --depth;
      ++cursor;
    } else if (next(',') && depth == 0) {
      return true;
    } else {
      ++cursor;
    }
  }
  return depth == 0;
}

std::optional<std::string> TOMLLine::inlineTableString(std::string_view name) {
  if (!eat('{')) return std::nullopt;
  skipSpaces();
  if (next('}')) return std::nullopt;
  std::optional<std::string> found;
  while (cursor < characters.size()) {
    const auto path = keyPath();
    if (!path) break;
    skipSpaces();
    if (!eat('=')) break;
    skipSpaces();
    const std::size_t valueStart = cursor;
    std::optional<std::string> value;
    if (path->size() == 1 && path->front() == name) value = stringValue();
    if (value) {
      found = std::move(value);
    } else {
      cursor = valueStart;
      if (!skipValue()) break;
    }
    skipSpaces();
    eat(',');
    skipSpaces();
    if (eat('}')) break;
  }
  return found;
}

int TOMLLine::bracketDepth(int depth) {
  while (cursor < characters.size() && !next('#')) {
    if (next('"') || next('\'')) {
      if (!stringValue()) break;
    } else {
      if (next('[') || next('{')) ++depth;
      if ((next(']') || next('}')) && depth > 0) --depth;
      ++cursor;
    }
  }
  return depth;
}

bool TOMLLine::restContains(std::string_view text) const {
  const auto wanted = Graphemes::split(text);
  if (wanted.empty()) return true;
  const auto rest =
      characters.begin() + static_cast<std::ptrdiff_t>(std::min(cursor, characters.size()));
  return std::search(rest, characters.end(), wanted.begin(), wanted.end()) != characters.end();
}
