/*
 * Builds four stepped rows from one table and a switch for auto-hide, all reading and writing the
 * settings' Thresholds. A step or toggle copies the stored struct, changes one field and stores
 * the whole, so the other fields keep their exact values. The change signal then calls follow,
 * which puts the stored values back on screen.
 */
#include "SettingsWindow/ThresholdsPane.h"

#include <cstddef>
#include <string>

#include <QSignalBlocker>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Session/Thresholds.h"
#include "Settings/AppSettings.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/PaneLayout.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/Stepper.h"
#include "SettingsWindow/ThresholdScale.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"

using PaneParts::text;
using PaneParts::voiced;

namespace {

// One row of the table. The member pointer says which threshold the row edits, so one loop can
// build, write and refresh them all. The range counts in units, not seconds.
struct SteppedField {
  const char* title;
  const char* plainTitle;
  double Thresholds::*field;
  double unit;  // seconds
  Stepper::Range range;
  const char* value;
  // None where the plain look says the same.
  const char* plainValue;
};

// The order must match the Row enum, as stepper() and row() index by it. The first row's 5 to 240
// minutes stand for 300 to 14400 stored seconds.
constexpr std::array<SteppedField, 4> fields{{
    {"오래 일하는 중",
     "장시간 실행",
     &Thresholds::longRun,
     60,
     {5, 240, 5},
     "일한 지 %ld분 넘으면",
     nullptr},
    {"꾸벅 졸기", "대기", &Thresholds::drowsy, 60, {1, 120, 1}, "일 마치고 %ld분 뒤", nullptr},
    {"깊이 잠들기",
     "오래 전 종료",
     &Thresholds::deepSleep,
     3600,
     {1, 168, 1},
     "잠들고 %ld시간 뒤",
     "종료 %ld시간 뒤"},
    {"보내 줄 때",
     "목록에서 뺄 때",
     &Thresholds::autoHide,
     86400,
     {1, 60, 1},
     "잠들고 %ld일 뒤",
     "종료 %ld일 뒤"},
}};

// The plain look has its own text only where `plainValue` is set and otherwise shares the common
// one. The lambdas capture just the pointer to a string literal, which lives as long as the
// program.
Stepper::Text valueText(const SteppedField& field, AppTheme theme) {
  if (theme == AppTheme::serious && field.plainValue)
    return [key = field.plainValue](std::int64_t n) { return text(L10n::trnc("serious", key, n)); };
  return [key = field.value](std::int64_t n) { return text(L10n::trn(key, n)); };
}

}  // namespace

ThresholdsPane::ThresholdsPane(AppSettings& settings, AppTheme theme, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      section_(new FormSection(PaneParts::sectionHeader(
          text(L10n::tr("상태 바뀌는 시간")),
          voiced(theme, "세션을 닫으면 친구가 잠들어요. 언제 모습이 바뀔지 정해요.",
                 "세션을 닫으면 종료됨으로 바뀌어요. 언제 상태가 바뀔지 정해요."),
          HelpTopic::thresholds, theme))) {
  QVBoxLayout& column = PaneLayout::column(*this);
  column.addWidget(section_);
  column.addStretch(1);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const SteppedField& field = fields[i];
    steppers_[i] = new Stepper(field.range, valueText(field, theme));
    rows_[i] = new SettingRow(voiced(theme, field.title, field.plainTitle), std::nullopt,
                              std::nullopt, steppers_[i]);
    // Capturing `field` by reference holds because the table is static. A stored 7200 s shows as 2
    // hours; a click on + sends 3 and stores 10800. A stored 5400 s also shows as 2, and its
    // fraction is lost only once the user steps.
    connect(steppers_[i], &Stepper::stepped, this, [this, &field](std::int64_t n) {
      Thresholds changed = settings_.thresholds();
      changed.*field.field = static_cast<double>(n) * field.unit;
      settings_.setThresholds(changed);
    });
  }
  // The auto-hide stepper is left out here, as it goes below its switch, in a group that can be
  // hidden.
  for (const Row shown : {longRun, drowsy, deepSleep}) section_->addRow(rows_[shown]);

  const QString autoHideTitle = voiced(theme, "오래 잠든 친구는 저절로 보내 주기",
                                       "오래 전 종료된 세션은 저절로 목록에서 빼기");
  autoHideSwitchRow_ = PaneParts::switchRow(autoHideTitle);
  autoHideSwitch_ = PaneParts::switchOf(*autoHideSwitchRow_);
  section_->addRow(autoHideSwitchRow_);
  connect(autoHideSwitch_, &QAbstractButton::toggled, this, [this](bool on) {
    Thresholds changed = settings_.thresholds();
    changed.autoHideEnabled = on;
    settings_.setThresholds(changed);
  });
  autoHideGroup_ = section_->addRow(PaneParts::stack(
      {rows_[autoHide],
       PaneParts::caption(voiced(theme, "보낸 친구는 \"지난 친구\"에서 다시 데려올 수 있어요.",
                                 "뺀 세션은 \"목록에서 뺀 세션\"에서 되돌릴 수 있어요."))}));
  // Fills the controls for the first time without writing, since setValue emits no `stepped`.
  follow();
  connect(&settings_, &AppSettings::thresholdsChanged, this, &ThresholdsPane::follow);
}

void ThresholdsPane::follow() {
  const Thresholds& stored = settings_.thresholds();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const SteppedField& field = fields[i];
    steppers_[i]->setValue(ThresholdScale::units(stored.*field.field, field.unit, field.range.lower,
                                                 field.range.upper));
  }
  // Unlike the steppers, the switch emits on a change made from code, and its handler would store
  // the thresholds again.
  const QSignalBlocker quiet(autoHideSwitch_);
  autoHideSwitch_->setChecked(stored.autoHideEnabled);
  autoHideGroup_->setVisible(stored.autoHideEnabled);
}
