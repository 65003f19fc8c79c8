#pragma once

#include <memory>

#include "L10n/AppTheme.h"
#include "Render/SampleModel.h"
#include "Settings/SettingsDomain.h"
#include "Time/Instant.h"

// The marketing pictures and the model they, and the Corvel window's renders, draw from.
namespace Marketing {

// A model whose folders all lie in a new temporary folder that nothing creates, whose clock
// stands at `now`, whose process facts and commands find and run nothing, whose settings live
// in memory only and report `theme`, and whose store shows the sample friends and past friends
// in the user's language.
std::unique_ptr<SampleModel> sampleModel(Instant now, AppTheme theme);
// The same on the domain given, which the renders always make in memory.
std::unique_ptr<SampleModel> sampleModel(Instant now, AppTheme theme, SettingsDomain domain);

}  // namespace Marketing
