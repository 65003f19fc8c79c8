#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Update/UpdateFetcher.h"

// A fetcher that answers from a script the test fills and records what it was asked; once the
// script is used up every fetch fails. Runs wherever the executor runs it.
class FakeUpdateFetcher : public UpdateFetcher {
 public:
  struct Call {
    std::optional<UpdateSite> site;
    std::string userAgent;
  };

  static constexpr const char* unscripted = "no answer scripted";

  std::deque<Result> answers;
  std::vector<Call> calls;

  static Result answer(std::string body, int status = 200) {
    return Answer{std::move(body), status};
  }

  Result fetch(const std::optional<UpdateSite>& site, const std::string& userAgent,
               const Executor::Cancellation&) override {
    calls.push_back({site, userAgent});
    if (answers.empty()) return Failure{unscripted};
    Result next = std::move(answers.front());
    answers.pop_front();
    return next;
  }
};
