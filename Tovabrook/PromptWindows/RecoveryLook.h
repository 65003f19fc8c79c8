#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QColor>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "Store/RecoveryPlanner.h"

// How the recovery window reads and looks in one theme: friends that fell asleep and are woken
// in the dessert look, ended sessions that are resumed in the plain look.
struct RecoveryLook {
  AppTheme theme;

  QColor text() const;
  QColor folder() const;
  QColor failure() const;

  std::string question(std::int64_t candidates) const;
  std::string explanation() const;
  std::string failureHeading() const;
  std::string wakingNote() const;
  std::string confirmTitle() const;
  static std::string dismissTitle(bool failed);

  // One line per candidate, in their order, whose reopening failed: the full name, ": " and the
  // store's failure in this look's words.
  std::vector<std::string> failureLines(const std::vector<Friend>& candidates,
                                        const RecoveryPlanner::Outcomes& outcomes) const;
};
