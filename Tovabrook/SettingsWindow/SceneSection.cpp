/*
 * Ties a scene chooser and three hour steppers to AppSettings. Picks and steps are written to the
 * settings, and the settings' signals lead to follow, which fills the controls and shows the hour
 * rows only in automatic mode. hourFields drives both the building and the refilling, so its
 * positions are also those of steppers_ and stepperRows_.
 */
#include "SettingsWindow/SceneSection.h"

#include <algorithm>

#include <QComboBox>
#include <QSignalBlocker>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "Settings/SceneMode.h"
#include "SettingsWindow/PaneParts.h"
#include "Style/SettingRow.h"
#include "Style/ThemeFont.h"

using PaneParts::text;

namespace {

// Pairs a label's translation key with the SceneRanges member it edits, so one loop can serve all
// three hours.
struct HourField {
  const char* label;
  std::int64_t SceneRanges::*field;
};

// Reordering these entries changes which hour each place in steppers() and stepperRows() stands
// for.
constexpr std::array<HourField, 3> hourFields{{{"들판", &SceneRanges::meadowStart},
                                               {"구름 섬", &SceneRanges::sunsetStart},
                                               {"밤 방", &SceneRanges::nightStart}}};

std::string modeTitle(SceneMode mode) {
  switch (mode) {
    case SceneMode::automatic:
      return L10n::tr("시간에 맞춰");
    case SceneMode::meadow:
      return L10n::tr("들판");
    case SceneMode::sunsetClouds:
      return L10n::tr("구름 섬");
    case SceneMode::nightRoom:
      return L10n::tr("밤 방");
  }
  // Reached only by a value outside the named modes, which gets an empty title.
  return {};
}

}  // namespace

SceneSection::SceneSection(AppSettings& settings, QWidget* parent)
    : FormSection(nullptr, parent), settings_(settings), mode_(new QComboBox) {
  mode_->setFont(textStyleFont(TextStyle::body));
  for (const SceneMode mode : allCases<SceneMode>()) mode_->addItem(text(modeTitle(mode)));
  const QString modeLabel = text(L10n::tr("코르벨 배경"));
  mode_->setAccessibleName(modeLabel);
  addRow(PaneParts::stack({new SettingRow(modeLabel, std::nullopt, std::nullopt, mode_),
                           PaneParts::caption(text(L10n::tr("코르벨 창 뒤 그림이에요.")))}));
  // The items were added in allCases order, so the index leads straight back to the mode.
  connect(mode_, &QComboBox::activated, this, [this](int index) {
    settings_.setSceneMode(allCases<SceneMode>()[static_cast<std::size_t>(index)]);
  });

  for (std::size_t i = 0; i < hourFields.size(); ++i) {
    auto* stepper =
        new Stepper(hours, [](std::int64_t hour) { return text(L10n::tr("%ld시부터", hour)); });
    steppers_[i] = stepper;
    stepperRows_[i] =
        new SettingRow(text(L10n::tr(hourFields[i].label)), std::nullopt, std::nullopt, stepper);
    addRow(stepperRows_[i]);
    // Copied out of the table so that the handler keeps its own field after the loop has moved on.
    const auto field = hourFields[i].field;
    connect(stepper, &Stepper::stepped, this, [this, field](std::int64_t hour) {
      // Starts from the ranges stored now, not those at construction. With hours 6, 17 and 20,
      // stepping the second to 18 writes 6, 18 and 20, so earlier steps of the other two aren't
      // lost.
      SceneRanges ranges = settings_.sceneRanges();
      ranges.*field = hour;
      settings_.setSceneRanges(ranges);
    });
  }
  // Comes after the loop because follow uses every stepper and row.
  follow();
  connect(&settings_, &AppSettings::sceneModeChanged, this, &SceneSection::follow);
  connect(&settings_, &AppSettings::sceneRangesChanged, this, &SceneSection::follow);
}

void SceneSection::follow() {
  const auto modes = allCases<SceneMode>();
  const auto at = std::find(modes.begin(), modes.end(), settings_.sceneMode());
  {
    const QSignalBlocker quiet(mode_);
    mode_->setCurrentIndex(static_cast<int>(at - modes.begin()));
  }
  // A fixed scene has no use for the hours; their rows are hidden but still filled, so they are
  // current when automatic mode returns.
  const bool automatic = settings_.sceneMode() == SceneMode::automatic;
  for (std::size_t i = 0; i < hourFields.size(); ++i) {
    steppers_[i]->setValue(settings_.sceneRanges().*hourFields[i].field);
    stepperRows_[i]->setVisible(automatic);
  }
}
