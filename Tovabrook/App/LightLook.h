#pragma once

// The app always wears the light look, whatever the desktop's colour scheme: its drawings are
// made for a light ground.
namespace LightLook {

// Fusion with its fixed light palette; after the application object exists.
void apply();

}  // namespace LightLook
