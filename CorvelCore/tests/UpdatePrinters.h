#pragma once

#include <ostream>
#include <string_view>

#include "Update/UpdateFetcher.h"

// Shows fetch results in test failures, a long body by its size and start.
inline void PrintTo(const UpdateFetcher::Answer& answer, std::ostream* out) {
  const std::string_view body = answer.body;
  *out << "Answer(" << answer.status << ", " << body.size() << " bytes \"" << body.substr(0, 40)
       << (body.size() > 40 ? "…" : "") << "\")";
}

inline void PrintTo(const UpdateFetcher::Failure& failure, std::ostream* out) {
  *out << "Failure(\"" << failure.description << "\")";
}
