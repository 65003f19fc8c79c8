/*
 * Hands a URL text to libcurl's parser and copies the parts out, so that comparisons use the
 * parser's reading and not the raw text. The handle sits in a unique_ptr, which frees it on each
 * early return, and every text libcurl allocates is copied and released at once.
 */
#include "Update/URLParts.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <curl/curl.h>

namespace {

struct URLHandleCleanup {
  void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using URLHandle = std::unique_ptr<CURLU, URLHandleCleanup>;

// The part's text, or none when the URL has no such part (CURLUE_NO_PORT and the like).
std::optional<std::string> part(CURLU* handle, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(handle, which, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string copy(text);
  curl_free(text);
  return copy;
}

// Changes A to Z alone, whatever the locale, so the bytes of non-ASCII letters stay as they are.
std::string asciiLowercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return text;
}

}  // namespace

std::optional<URLParts> URLParts::of(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return std::nullopt;
  const URLHandle handle(curl_url());
  if (!handle) return std::nullopt;
  if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  auto scheme = part(handle.get(), CURLUPART_SCHEME);
  auto host = part(handle.get(), CURLUPART_HOST);
  auto rebuilt = part(handle.get(), CURLUPART_URL);
  if (!scheme || !host || host->empty() || !rebuilt) return std::nullopt;
  std::optional<int> port;
  // With flags 0 libcurl reports only a port the URL itself names, so the scheme's default is left
  // for the caller to fill in.
  if (const auto portText = part(handle.get(), CURLUPART_PORT)) {
    int value = 0;
    const auto [end, error] =
        std::from_chars(portText->data(), portText->data() + portText->size(), value);
    if (error != std::errc{} || end != portText->data() + portText->size()) return std::nullopt;
    port = value;
  }
  return URLParts{asciiLowercased(std::move(*scheme)), asciiLowercased(std::move(*host)), port,
                  std::move(*rebuilt)};
}
