/*
 * Checks or repairs UTF-8 by stepping through it one scalar at a time with utf8proc, whose result
 * is the scalar's width or a negative error.
 */
#include "Utf8.h"

#include <utf8proc.h>

namespace Utf8 {

std::string lossy(std::string_view bytes) {
  static constexpr std::string_view replacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
  const auto length = static_cast<utf8proc_ssize_t>(bytes.size());
  utf8proc_ssize_t offset = 0;
  while (offset < length) {
    utf8proc_int32_t scalar = 0;
    const utf8proc_ssize_t width = utf8proc_iterate(data + offset, length - offset, &scalar);
    if (width > 0) {
      out.append(bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width)));
      offset += width;
    } else {
      // Advancing one byte per error lets decoding resume at the next good byte: "a", 0xFF, "b"
      // becomes "a", U+FFFD, "b", three bytes grown to five.
      out.append(replacement);
      offset += 1;
    }
  }
  return out;
}

// Empty text is valid.
bool isValid(std::string_view bytes) {
  const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
  const auto length = static_cast<utf8proc_ssize_t>(bytes.size());
  for (utf8proc_ssize_t offset = 0; offset < length;) {
    utf8proc_int32_t scalar = 0;
    const utf8proc_ssize_t width = utf8proc_iterate(data + offset, length - offset, &scalar);
    if (width <= 0) return false;
    offset += width;
  }
  return true;
}

}  // namespace Utf8
