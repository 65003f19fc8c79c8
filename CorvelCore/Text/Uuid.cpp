/*
 * Makes version 4 UUID texts and reads the time out of version 7 ones. randomV4 fills 16 bytes
 * from the kernel and leaves the layout to v4Text, which overwrites the version and variant bits.
 * v7Time checks the whole text while it gathers the time, so a malformed tail also gives nothing.
 */
#include "Text/Uuid.h"

#include <cerrno>
#include <cstddef>

#include <sys/random.h>

namespace {

constexpr std::size_t textLength = 36;
constexpr std::size_t versionAt = 14;
constexpr std::size_t variantAt = 19;

bool isHyphenAt(std::size_t index) {
  return index == 8 || index == 13 || index == 18 || index == 23;
}

std::optional<unsigned> hexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

namespace Uuid {

std::string v4Text(std::array<std::uint8_t, 16> random) {
  // The high half becomes 4 and the low half stays random: 0xAB turns into 0x4B. The next line
  // sets the top two bits to 10 in the same way, so 0xFF turns into 0xBF.
  random[6] = static_cast<std::uint8_t>((random[6] & 0x0F) | 0x40);
  random[8] = static_cast<std::uint8_t>((random[8] & 0x3F) | 0x80);
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < random.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += digits[random[i] >> 4];
    text += digits[random[i] & 0x0F];
  }
  return text;
}

std::optional<std::string> randomV4() {
  std::array<std::uint8_t, 16> random{};
  std::size_t filled = 0;
  while (filled < random.size()) {
    const ssize_t count = ::getrandom(random.data() + filled, random.size() - filled, 0);
    // A signal may interrupt the call before it delivers anything; only that error is retried.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    filled += static_cast<std::size_t>(count);
  }
  return v4Text(random);
}

std::optional<Instant> v7Time(std::string_view text) {
  if (text.size() != textLength) return std::nullopt;
  std::uint64_t millis = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (isHyphenAt(index)) {
      if (text[index] != '-') return std::nullopt;
      continue;
    }
    const auto digit = hexValue(text[index]);
    if (!digit) return std::nullopt;
    // The time is the first twelve digits: eight, a hyphen, four.
    if (index < versionAt - 1) millis = millis * 16 + *digit;
  }
  // The RFC 9562 variant: the top two bits of the 17th digit are 10.
  const unsigned variant = *hexValue(text[variantAt]);
  // The variant digit may be 8, 9, a or b: 0xB & 0xC is 0x8, while 0xC & 0xC is 0xC and fails.
  if (text[versionAt] != '7' || (variant & 0xC) != 0x8) return std::nullopt;
  return Instant::fromMillis(static_cast<double>(millis));
}

}  // namespace Uuid
