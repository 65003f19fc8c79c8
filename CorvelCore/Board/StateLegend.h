#pragma once

#include <string>
#include <vector>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Session/Thresholds.h"
#include "State/CorvelState.h"

// The legend sheet: one sentence for each state a friend is usually seen in.
namespace StateLegend {

struct Row {
  CorvelState state;
  std::string meaning;

  bool operator==(const Row&) const = default;
};

// Ten rows, from a new friend to an unknown state; long running and scheduled have none. The
// drowsy row names the thresholds' drowsy time in whole minutes. Both looks share the rows.
std::vector<Row> rows(AppTheme theme, const Thresholds& t, const Localizer& localizer);
// The same through the process-wide localizer.
std::vector<Row> rows(AppTheme theme, const Thresholds& t);

}  // namespace StateLegend
