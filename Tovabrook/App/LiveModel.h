#pragma once

class AppModel;

// The running app's model, built on first use from the user's own environment and settings,
// and never destroyed.
namespace LiveModel {
AppModel& shared();
}  // namespace LiveModel
