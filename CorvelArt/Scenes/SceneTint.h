#pragma once

#include <QColor>

#include "Scene/SceneKind.h"

// The flat colour behind the windows for each scene, opaque.
namespace SceneTint {

QColor window(SceneKind kind);

}  // namespace SceneTint
