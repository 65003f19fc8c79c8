#pragma once

#include "SettingsWindow/FormSection.h"

class AppSettings;
class SegmentedPicker;
class SettingRow;

// The choice between the dessert look and the plain one. Every view redraws in the chosen look,
// this window's panes included.
class LookSection : public FormSection {
  Q_OBJECT

 public:
  explicit LookSection(AppSettings& settings, QWidget* parent = nullptr);

  SettingRow* row() const { return row_; }
  SegmentedPicker* picker() const { return picker_; }

 private:
  SettingRow* row_;
  SegmentedPicker* picker_;
};
