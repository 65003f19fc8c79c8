/*
 * Fetches a site's update address with libcurl, one hop at a time. fetch sets up a single easy
 * handle, then loops: perform a request, let RedirectGuard decide on a next address, and either go
 * there or return the answer. The callbacks reach the current hop through a shared Hop, which
 * carries the body, the size flag and the cancellation. One deadline covers the whole chain, and
 * each hop gets only what is left of it.
 */
#include "Update/CurlUpdateFetcher.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include <curl/curl.h>

#include "Text/Text.h"
#include "Update/RedirectGuard.h"

namespace {

using Clock = std::chrono::steady_clock;

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListCleanup {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What the callbacks of one hop share.
struct Hop {
  const Executor::Cancellation& abandoned;
  std::string body;
  bool tooLarge = false;
};

// Only `text` is folded, so `prefix` must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
  }
  return true;
}

// Whether the header line announces more than the cap; a length that overflows does.
bool announcesTooMuch(std::string_view line) {
  constexpr std::string_view name = "content-length:";
  if (!startsWithIgnoringCase(line, name)) return false;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  const std::string_view value = Text::trimmedSpacesAndTabs(line.substr(name.size()));
  std::uint64_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (error == std::errc::result_out_of_range) return true;
  // A value that is not a plain number passes here; onBody still counts the bytes that arrive.
  return error == std::errc{} && end == value.data() + value.size() &&
         length > UpdateCheck::maxBytes;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& hop = *static_cast<Hop*>(user);
  if (announcesTooMuch(std::string_view(data, size * count))) {
    hop.tooLarge = true;
    // Taking fewer bytes than curl offered makes it stop the transfer.
    return 0;
  }
  return size * count;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& hop = *static_cast<Hop*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never grows beyond maxBytes, whether or not a length was
  // announced; exactly maxBytes is accepted.
  if (hop.body.size() + bytes > UpdateCheck::maxBytes) {
    hop.tooLarge = true;
    return CURL_WRITEFUNC_ERROR;
  }
  hop.body.append(data, bytes);
  return bytes;
}

// A non-zero answer makes curl stop with CURLE_ABORTED_BY_CALLBACK, the same failure that fetch
// gives when it finds the cancellation between hops.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Hop*>(user)->abandoned.isCancelled() ? 1 : 0;
}

UpdateFetcher::Failure failure(CURLcode code) { return {curl_easy_strerror(code)}; }

}  // namespace

// Sets up libcurl for the whole process, so it belongs before any fetch runs on another thread.
void CurlUpdateFetcher::setUpProcess() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlUpdateFetcher::CurlUpdateFetcher() = default;

CurlUpdateFetcher::CurlUpdateFetcher(Options options) : options_(std::move(options)) {}

UpdateFetcher::Result CurlUpdateFetcher::fetch(const std::optional<UpdateSite>& site,
                                               const std::string& userAgent,
                                               const Executor::Cancellation& abandoned) {
  if (!site) return Failure{std::string(noHost)};
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(options_.deadline));
  const std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
  // "Accept:" takes out the header curl would add of its own.
  std::unique_ptr<curl_slist, ListCleanup> headers(
      curl_slist_append(nullptr, "Accept-Language: *"));
  // Appending to an existing list returns the same head, so `headers` stays the owner; null means
  // the append failed.
  if (headers && !curl_slist_append(headers.get(), "Accept:")) headers.reset();
  if (!easy || !headers) return failure(CURLE_OUT_OF_MEMORY);

  Hop hop{abandoned, {}, false};
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, site->scheme.c_str());
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, site->scheme.c_str());
  // curl must not follow redirects itself, or they would bypass RedirectGuard and the count of
  // hops.
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
  // Threads share the process, so no alarm signal may interrupt one of them.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &hop);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &hop);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &hop);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  if (options_.caFile) curl_easy_setopt(handle, CURLOPT_CAINFO, options_.caFile->c_str());

  std::string url = UpdateCheck::latestURL(*site);
  for (int followed = 0;; ++followed) {
    if (abandoned.isCancelled()) return failure(CURLE_ABORTED_BY_CALLBACK);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Zero would mean no time-out at all.
    if (left < 1) return failure(CURLE_OPERATION_TIMEDOUT);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // With a deadline of 10 seconds and 4 spent on earlier hops, this one gets 6.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(left));
    // A redirect's own body must not count towards the next hop's limit or end up in the answer.
    hop.body.clear();
    hop.tooLarge = false;
    const CURLcode code = curl_easy_perform(handle);
    // Comes before the check of `code`, since a callback that stops the transfer also makes curl
    // report an error, which would hide the real reason.
    if (hop.tooLarge) return Failure{std::string(tooLarge)};
    if (code != CURLE_OK) return failure(code);

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    // The text belongs to the handle, so it is copied below before the next request.
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
    auto next = RedirectGuard::next(static_cast<int>(status),
                                    location ? std::optional<std::string>(location) : std::nullopt,
                                    site, followed);
    if (!next) return Answer{std::move(hop.body), static_cast<int>(status)};
    url = std::move(*next);
  }
}
