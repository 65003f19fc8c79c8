/*
 * Gives GoogleTest readable text for fetch and check results, which it finds by overload lookup on
 * the argument type when an assertion fails.
 */
#pragma once

#include <ostream>
#include <string_view>

#include "Update/UpdateChecker.h"
#include "Update/UpdateFetcher.h"

// Shows fetch results and check results in test failures, a long body by its size and start.
inline void PrintTo(const UpdateFetcher::Answer& answer, std::ostream* out) {
  // The cut counts bytes: a body of 40 is shown whole, one of 41 as its first 40 and an ellipsis.
  const std::string_view body = answer.body;
  *out << "Answer(" << answer.status << ", " << body.size() << " bytes \"" << body.substr(0, 40)
       << (body.size() > 40 ? "…" : "") << "\")";
}

inline void PrintTo(const UpdateFetcher::Failure& failure, std::ostream* out) {
  *out << "Failure(\"" << failure.description << "\")";
}

inline void PrintTo(const UpdateChecker::Result& result, std::ostream* out) {
  using Kind = UpdateChecker::Result::Kind;
  switch (result.kind) {
    case Kind::newer:
      *out << "newer(\"" << result.version << "\")";
      return;
    case Kind::upToDate:
      *out << "upToDate";
      return;
    case Kind::failed:
      *out << "failed";
      return;
  }
}
