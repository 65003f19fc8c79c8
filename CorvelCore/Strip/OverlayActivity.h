#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Time/Instant.h"

// Which strip friends are calm (not urgent and unchanged for more than the quiet period), so
// their animation can calm down, and when the next one becomes calm.
namespace OverlayActivity {

inline constexpr double quietPeriod = 60;

bool isCalm(bool urgent, Instant lastChange, Instant now);

class Tracker {
 public:
  struct Entry {
    std::string id;
    int rank = 0;
    bool urgent = false;
  };
  struct Seen {
    int rank = 0;
    bool urgent = false;
    Instant since;  // when this rank and urgency were first seen

    bool operator==(const Seen&) const = default;
  };

  // Takes the friends now on the strip; returns whether anything changed. Friends no longer
  // listed are forgotten.
  bool note(const std::vector<Entry>& entries, Instant now);
  std::set<std::string> calmIDs(Instant now) const;
  // The earliest time a friend that is not urgent and not yet calm becomes calm.
  std::optional<Instant> nextCalmDate(Instant now) const;

  const std::map<std::string, Seen>& seen() const { return seen_; }

 private:
  std::map<std::string, Seen> seen_;
};

}  // namespace OverlayActivity
