#pragma once

#include "Model/AppModel.h"

// What the running app reaches of the desktop. Each part acts only when asked, so a model that
// is never launched, such as the renders' sample, may hold it without touching the desktop.
namespace LivePlatform {
// The questions show the application's window icon as it stands when this is called.
AppModel::Platform make();
}  // namespace LivePlatform
