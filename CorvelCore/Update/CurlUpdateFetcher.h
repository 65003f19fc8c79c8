#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Update/UpdateCheck.h"
#include "Update/UpdateFetcher.h"

// The live fetcher over libcurl: one plain GET per hop with the user agent and
// "Accept-Language: *" alone, no cookies, netrc or credentials, only the site's scheme, TLS
// verified against the system's authorities, redirects followed by hand through the redirect
// guard, one deadline for the whole fetch and at most UpdateCheck::maxBytes read. Safe to use
// from several threads at once: each fetch has its own handle.
class CurlUpdateFetcher : public UpdateFetcher {
 public:
  struct Options {
    double deadline = UpdateCheck::timeout;  // seconds for the whole fetch, redirects included
    std::optional<std::string> caFile;       // a test's own authority; none: the system's
  };

  static constexpr std::string_view noHost = "no update host";
  static constexpr std::string_view tooLarge = "answer larger than 65536 bytes";

  // Once in each program that fetches, before it starts any thread.
  static void setUpProcess();

  CurlUpdateFetcher();
  explicit CurlUpdateFetcher(Options options);

  Result fetch(const std::optional<UpdateSite>& site, const std::string& userAgent,
               const Executor::Cancellation& abandoned) override;

 private:
  Options options_;
};
