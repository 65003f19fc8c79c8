#include "Terminal/TerminalOutput.h"

#include "Text/Text.h"

namespace TerminalOutput {
namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isParameter(char c) { return (c >= '0' && c <= '9') || c == ';' || c == '?'; }

// The length of the control sequence starting at `at`, or 0 when none starts there.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  if (text[at] != '\x1b' || at + 1 >= text.size() || text[at + 1] != '[') return 0;
  std::size_t end = at + 2;
  while (end < text.size() && isParameter(text[end])) ++end;
  if (end < text.size() && isAsciiLetter(text[end])) return end + 1 - at;
  return 0;
}

}  // namespace

std::string withoutControlSequences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = sequenceLength(text, at)) {
      at += length;
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string plainText(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  // Every scalar below 32 is one byte in UTF-8, and no byte of a longer sequence is below 0x80.
  for (const char c : withoutControlSequences(text))
    if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n') kept += c;
  return Text::trimmed(kept);
}

}  // namespace TerminalOutput
