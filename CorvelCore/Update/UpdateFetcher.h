#pragma once

#include <optional>
#include <string>
#include <variant>

#include "Concurrency/Executor.h"
#include "Update/UpdateSite.h"

// Fetches the update host's manifest. It blocks, so the checker calls it off the main thread.
class UpdateFetcher {
 public:
  // The final answer's body and HTTP status (0 when there was none).
  struct Answer {
    std::string body;
    int status = 0;
    bool operator==(const Answer&) const = default;
  };
  // Why there is no answer, in words.
  struct Failure {
    std::string description;
    bool operator==(const Failure&) const = default;
  };
  using Result = std::variant<Answer, Failure>;

  virtual ~UpdateFetcher() = default;

  // GETs the site's latest.json as `userAgent`; without a site it fails at once. Gives up soon
  // after `abandoned` is cancelled.
  virtual Result fetch(const std::optional<UpdateSite>& site, const std::string& userAgent,
                       const Executor::Cancellation& abandoned) = 0;
};
