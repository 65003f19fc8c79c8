#include "TerminalScript.h"

#include "Utf8.h"

namespace TerminalScript {
namespace {

// The length in bytes of the control character at `at`, or 0. Controls are C0 and DEL (one
// byte) or C1 (U+0080–U+009F, encoded C2 80–C2 9F); no other UTF-8 sequence contains those.
std::size_t controlLength(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7F) return 1;
  if (byte == 0xC2 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

}  // namespace

bool hasControlCharacters(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (controlLength(text, at) > 0) return true;
  return false;
}

// Made valid first: over stray bytes, taking out a control could join a lone C2 to the byte
// after it and so make a C1 control (C2 01 85 would become U+0085).
std::string withoutControlCharacters(std::string_view text) {
  const std::string valid = Utf8::lossy(text);
  std::string out;
  out.reserve(valid.size());
  for (std::size_t at = 0; at < valid.size();) {
    const std::size_t control = controlLength(valid, at);
    if (control > 0) {
      at += control;
    } else {
      out += valid[at++];
    }
  }
  return out;
}

std::string shellQuote(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\"'\"'";
    } else if (c == '\\') {
      out += "'\"\\\\\"'";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

}  // namespace TerminalScript
