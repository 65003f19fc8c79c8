#pragma once

#include <array>
#include <cstdint>

#include "Scene/SceneRanges.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/Stepper.h"

class AppSettings;
class QComboBox;
class SettingRow;

// The Corvel window's background: a fixed scene or the time of day, and for the time of day the
// hour at which each scene begins. Stored hours are shown as they are; a step saves the clamped
// hour with the other two.
class SceneSection : public FormSection {
  Q_OBJECT

 public:
  static constexpr Stepper::Range hours{0, 23, 1};

  explicit SceneSection(AppSettings& settings, QWidget* parent = nullptr);

  QComboBox* modePicker() const { return mode_; }
  // Meadow, sunset clouds and night room, in that order.
  const std::array<Stepper*, 3>& steppers() const { return steppers_; }
  const std::array<SettingRow*, 3>& stepperRows() const { return stepperRows_; }

 private:
  void follow();

  AppSettings& settings_;
  QComboBox* mode_;
  std::array<Stepper*, 3> steppers_{};
  std::array<SettingRow*, 3> stepperRows_{};
};
