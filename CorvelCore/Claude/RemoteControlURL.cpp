/*
 * Builds a session's web link from its bridge id and turns such a link into its "claude" scheme
 * form. The two functions work apart and share only `host`. The first encodes what follows the
 * id's first "_"; the second takes any text, so it checks characters, then scheme, then host, and
 * gives nothing at the first check that fails.
 */
#include "Claude/RemoteControlURL.h"

#include "Text/Unicode.h"

namespace RemoteControlURL {
namespace {

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isUnreserved(char c) {
  return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
// The characters a URL may hold as they stand (RFC 3986 unreserved and reserved).
bool isURLCharacter(char c) {
  return isUnreserved(c) ||
         std::string_view(":/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

std::string percentEncoded(std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      // Unsigned, so that a byte from 0x80 up does not index with a negative number: the bytes C3
      // A9 become "%C3%A9".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += digits[byte >> 4];
      encoded += digits[byte & 0xF];
    }
  }
  return encoded;
}

// Every character allowed, and every "%" followed by two hex digits.
bool isWellFormed(std::string_view url) {
  for (std::size_t at = 0; at < url.size(); ++at) {
    if (url[at] == '%') {
      // Both digits must lie inside the text: in "a%4", at + 2 is 3, the size, so the link is
      // refused.
      if (at + 2 >= url.size() || !isHex(url[at + 1]) || !isHex(url[at + 2])) return false;
      at += 2;
    } else if (!isURLCharacter(url[at])) {
      return false;
    }
  }
  return true;
}

// The scheme's length: a letter, then letters, digits, "+", "-" or ".", then ":". Zero for none.
std::size_t schemeLength(std::string_view url) {
  if (url.empty() || !isAlpha(url[0])) return 0;
  std::size_t end = 1;
  while (end < url.size() && (isAlpha(url[end]) || isDigit(url[end]) || url[end] == '+' ||
                              url[end] == '-' || url[end] == '.'))
    ++end;
  return end < url.size() && url[end] == ':' ? end : 0;
}

// The host of the authority after "scheme://": without user information and port.
std::optional<std::string_view> hostOf(std::string_view url, std::size_t schemeEnd) {
  const std::string_view rest = url.substr(schemeEnd + 1);
  if (!rest.starts_with("//")) return std::nullopt;
  // With no "/", "?" or "#" the search gives npos; npos - 2 is still past the end, so the
  // authority is all that is left.
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  // What stands before the last "@" is user information: "claude.ai@other" has the host "other".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  // A bracketed IPv6 host holds colons itself, so it ends at the "]" and not at the first ":".
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

std::optional<std::string> from(std::string_view bridgeSessionId) {
  const auto underscore = bridgeSessionId.find('_');
  // Checked before the substr: "abc" and "abc_" give nothing, while "x_a/b_c" ends in
  // "session_a%2Fb_c".
  if (underscore == std::string_view::npos || underscore + 1 == bridgeSessionId.size())
    return std::nullopt;
  return "https://" + std::string(host) + "/code/session_" +
         percentEncoded(bridgeSessionId.substr(underscore + 1));
}

std::optional<std::string> desktopAppURL(std::string_view url) {
  if (!isWellFormed(url)) return std::nullopt;
  const std::size_t schemeEnd = schemeLength(url);
  if (schemeEnd == 0 || Text::lowercased(url.substr(0, schemeEnd)) != "https") return std::nullopt;
  const auto urlHost = hostOf(url, schemeEnd);
  if (!urlHost || Text::lowercased(*urlHost) != host) return std::nullopt;
  // The rest still starts with the ":", so only the scheme's letters are replaced.
  return "claude" + std::string(url.substr(schemeEnd));
}

}  // namespace RemoteControlURL
