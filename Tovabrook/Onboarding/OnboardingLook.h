#pragma once

#include <QColor>

#include "L10n/AppTheme.h"

// The colours of the welcome, the Codex question, the hook consent sheet and the Codex approval
// guide, by role: the plain look's fixed colours, or the dessert palette's.
namespace OnboardingLook {

enum class Role {
  ink,        // all text by default
  secondary,  // captions, hints and counts
  warning,    // errors and warnings
  accent,     // the hooks to be added
  quiet,      // the hooks already there: the shared secondary foreground in both looks
};

QColor colour(Role role, AppTheme theme);
// The ground and the border of a boxed list.
QColor boxFill(AppTheme theme);
QColor boxBorder(AppTheme theme);

}  // namespace OnboardingLook
