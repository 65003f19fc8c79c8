#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QObject>

#include "Filters/WaitingFilter.h"
#include "Friends/Friend.h"
#include "Observation/Published.h"

class AppSettings;

// The strip's friends as the store and the waiting-only mode give them: the ones it shows, how
// many the mode hides, and the hint that counts them. Worked out once per change of either, so
// that every reader shares one answer; folding is the readers' to apply.
class StripLineup : public QObject {
  Q_OBJECT

 public:
  StripLineup(Published<std::vector<Friend>>& friends, const AppSettings& settings,
              QObject* parent = nullptr);

  const std::vector<Friend>& shown() const { return filtered_.shown; }
  std::int64_t hidden() const { return filtered_.hidden; }
  // How many the waiting-only mode hides, when it hides any.
  const std::optional<std::int64_t>& hint() const { return hint_; }

 signals:
  // Only when the shown friends, the hidden count or the hint differ from before.
  void changed();

 private:
  void update();

  const std::vector<Friend>& friends_;
  const AppSettings& settings_;
  WaitingFilter::Filtered filtered_;
  std::optional<std::int64_t> hint_;
};
