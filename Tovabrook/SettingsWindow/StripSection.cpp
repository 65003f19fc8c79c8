/*
 * Builds the strip's rows once and then keeps them in step with the settings. Data runs in a loop:
 * a control's signal writes its setting, the setting's change signal calls follow, and follow
 * reads everything back into the controls with their signals blocked. The pickers deal in
 * positions, which the templates below translate to and from enum values. The theme picks the
 * wording at construction only, as follow updates values and never texts.
 */
#include "SettingsWindow/StripSection.h"

#include <algorithm>
#include <vector>

#include <QPushButton>
#include <QSignalBlocker>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/StripAccess.h"
#include "Strip/StripRows.h"
#include "Strip/StripSize.h"
#include "Style/SegmentedPicker.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"
#include "Style/ThemeFont.h"

using PaneParts::text;
using PaneParts::voiced;

namespace {

constexpr int waitingOnlySpacing = 6;

// Titles come in allCases order, the same order positionOf and choiceAt count in, so a picker's
// position and its choice always agree.
template <typename Choice>
std::vector<QString> titlesOf() {
  std::vector<QString> titles;
  for (const Choice choice : allCases<Choice>()) titles.push_back(text(choice.title()));
  return titles;
}

// A choice that allCases lacks gives the number of cases, one past the last position.
template <typename Choice>
int positionOf(Choice choice) {
  const auto cases = allCases<Choice>();
  return static_cast<int>(std::find(cases.begin(), cases.end(), choice) - cases.begin());
}

// The position is not checked: it must come from a picker filled by titlesOf for the same type.
template <typename Choice>
Choice choiceAt(int position) {
  return allCases<Choice>()[static_cast<std::size_t>(position)];
}

}  // namespace

StripSection::StripSection(AppSettings& settings, StripAccess& strip, AppTheme theme,
                           QWidget* parent)
    : FormSection(PaneParts::sectionHeader(
                      voiced(theme, "바탕화면 친구들", "바탕화면 세션 줄"),
                      voiced(theme, "독 위에 서 있는 친구들이에요.", "독 위에 놓인 세션들이에요."),
                      std::nullopt, theme),
                  parent),
      settings_(settings),
      strip_(strip) {
  addShownRow();
  addShortcutRow(theme);
  addPickers(theme);
  addResetRow();
  addWaitingOnlyRow(theme);
  // Needs all the rows above to be in place, because it dereferences their controls without
  // checking for null.
  follow();
  // These signals share one member pointer type, so a single loop can connect them. A setting that
  // follow comes to read must have its signal added here, or its control goes stale when the
  // setting is written elsewhere.
  for (const auto changed :
       {&AppSettings::stripHiddenChanged, &AppSettings::hideWithCommandTapChanged,
        &AppSettings::showStripNamesChanged, &AppSettings::stripDirectionChanged,
        &AppSettings::stripRowsChanged, &AppSettings::stripSizeChanged,
        &AppSettings::stripOffsetChanged, &AppSettings::stripScreenChanged,
        &AppSettings::waitingOnlyStripChanged})
    connect(&settings_, changed, this, &StripSection::follow);
  connect(&strip_, &StripAccess::shortcutTrustedChanged, this, &StripSection::follow);
}

// With no direction stored, the picker shows the Dock's without writing it. Only a choice in the
// picker stores one.
StripDirection StripSection::shownDirection(const AppSettings& settings) {
  return settings.stripDirection().value_or(settings.dockDirection());
}

void StripSection::addShownRow() {
  SettingRow* row = PaneParts::switchRow(text(L10n::tr("독 위에 줄 보이기")));
  shown_ = PaneParts::switchOf(*row);
  connect(shown_, &QAbstractButton::toggled, this,
          [this](bool on) { settings_.setStripHidden(!on); });
  // Where the strip cannot be shown, the switch is still there and still writes its setting; a
  // caption is added below it. Otherwise `unavailable_` stays null.
  if (strip_.stripAvailable()) {
    addRow(row);
    return;
  }
  unavailable_ =
      PaneParts::caption(text(L10n::tr("이 화면 환경에서는 독 위에 줄을 띄울 수 없어요.")));
  addRow(PaneParts::stack({row, unavailable_}));
}

void StripSection::addShortcutRow(AppTheme theme) {
  SettingRow* row = PaneParts::switchRow(text(L10n::tr("control 키 두 번 눌러 숨기기")));
  shortcut_ = PaneParts::switchOf(*row);
  // The setting is stored before the strip is told, so the strip finds it on if it looks. Only the
  // user's own switching gets here: a value written elsewhere reaches the switch through follow,
  // which blocks this signal.
  connect(shortcut_, &QAbstractButton::toggled, this, [this](bool on) {
    settings_.setHideWithCommandTap(on);
    if (on) strip_.shortcutEnabled();
  });
  // The caption asks for permission where the display can grant it and says why not where it
  // cannot. It is chosen once, while follow decides whether the notice is seen.
  noticeCaption_ = PaneParts::caption(
      strip_.shortcutAvailable()
          ? text(L10n::tr("다른 앱을 쓰는 중에도 되려면 손쉬운 사용에서 토바브룩을 허락해 주세요."))
          : text(strip_.shortcutUnavailableText()));
  if (strip_.canOpenAccessibilitySettings()) {
    noticeButton_ = PaneParts::button(text(L10n::tr("손쉬운 사용 설정 열기")), TextStyle::callout);
    connect(noticeButton_, &QAbstractButton::clicked, this,
            [this] { strip_.openAccessibilitySettings(); });
    notice_ = PaneParts::stack({noticeCaption_, noticeButton_});
  } else {
    notice_ = PaneParts::stack({noticeCaption_});
  }
  // The notice is nested in the shortcut's own row, so follow can hide it and leave the switch and
  // its explanation standing.
  addRow(PaneParts::stack(
      {row,
       PaneParts::caption(voiced(
           theme,
           "control 키를 빠르게 두 번 누르면 바탕화면 친구들을 숨기고, 다시 두 번 누르면 보여요.",
           "control 키를 빠르게 두 번 누르면 바탕화면 세션 줄을 숨기고, 다시 두 번 누르면 "
           "보여요.")),
       notice_}));
}

void StripSection::addPickers(AppTheme theme) {
  SettingRow* names = PaneParts::switchRow(text(L10n::tr("이름 보이기")));
  names_ = PaneParts::switchOf(*names);
  connect(names_, &QAbstractButton::toggled, this,
          [this](bool on) { settings_.setShowStripNames(on); });
  addRow(
      PaneParts::stack({names, PaneParts::caption(voiced(theme, "친구 아래에 세션 이름을 달아요.",
                                                         "세션 아래에 이름을 달아요."))}));

  direction_ = new SegmentedPicker(titlesOf<StripDirection>());
  addRow(new SettingRow(text(L10n::tr("방향")), std::nullopt, std::nullopt, direction_));
  // Picking a segment stores a direction of its own, and from then on shownDirection no longer
  // falls back to the Dock's.
  connect(direction_, &SegmentedPicker::chosen, this, [this](int position) {
    settings_.setStripDirection(choiceAt<StripDirection>(position));
  });

  rows_ = new SegmentedPicker(titlesOf<StripRows>());
  addRow(PaneParts::stack(
      {new SettingRow(text(L10n::tr("줄")), std::nullopt, std::nullopt, rows_),
       PaneParts::caption(text(L10n::tr("화면에 다 안 들어가면 줄을 더 만들어요.")))}));
  connect(rows_, &SegmentedPicker::chosen, this,
          [this](int position) { settings_.setStripRows(choiceAt<StripRows>(position)); });

  size_ = new SegmentedPicker(titlesOf<StripSize>());
  addRow(new SettingRow(text(L10n::tr("크기")), std::nullopt, std::nullopt, size_));
  connect(size_, &SegmentedPicker::chosen, this,
          [this](int position) { settings_.setStripSize(choiceAt<StripSize>(position)); });
}

void StripSection::addResetRow() {
  reset_ = PaneParts::button(text(L10n::tr("독 위로 돌려놓기")), TextStyle::callout);
  addRow(new SettingRow(text(L10n::tr("옮긴 자리")), std::nullopt, std::nullopt, reset_));
  // Clears the stored offset instead of writing a zero one, so that the setting is empty again.
  connect(reset_, &QAbstractButton::clicked, this,
          [this] { settings_.setStripOffset(std::nullopt); });
}

void StripSection::addWaitingOnlyRow(AppTheme theme) {
  SettingRow* row =
      PaneParts::switchRow(voiced(theme, "나를 기다리는 친구만", "나를 기다리는 세션만"));
  waitingOnly_ = PaneParts::switchOf(*row);
  connect(waitingOnly_, &QAbstractButton::toggled, this,
          [this](bool on) { settings_.setWaitingOnlyStrip(on); });
  // Passes its own spacing, unlike the other stacks here.
  addRow(PaneParts::stack(
      {row,
       PaneParts::caption(voiced(
           theme,
           "켜면 일하는 친구는 독 위 줄에서 빠지고, 나를 기다리는 친구만 남아요. 코르벨 창에는 "
           "모두 보여요.",
           "켜면 진행 중인 세션은 독 위 줄에서 빠지고, 나를 기다리는 세션만 남아요. 세션 "
           "보드에는 모두 보여요."))},
      waitingOnlySpacing));
}

void StripSection::follow() {
  // setChecked emits `toggled` when the state changes, which would write back the setting just
  // read and, for the shortcut, call shortcutEnabled without a click. The blockers last to the end
  // of the function, so every update below is covered. The notice and the reset button need none,
  // as showing or enabling them writes nothing.
  const QSignalBlocker quietShown(shown_), quietShortcut(shortcut_), quietNames(names_),
      quietDirection(direction_), quietRows(rows_), quietSize(size_), quietWaiting(waitingOnly_);
  shown_->setChecked(!settings_.stripHidden());
  shortcut_->setChecked(settings_.hideWithCommandTap());
  // Seen only while the shortcut is on and not yet trusted. Switching it off or gaining the
  // permission hides the notice, and both signals lead here.
  notice_->setVisible(settings_.hideWithCommandTap() && !strip_.shortcutTrusted());
  names_->setChecked(settings_.showStripNames());
  direction_->setCurrent(positionOf(shownDirection(settings_)));
  rows_->setCurrent(positionOf(settings_.stripRows()));
  size_->setCurrent(positionOf(settings_.stripSize()));
  // Either a stored offset or a stored screen makes the reset available.
  reset_->setEnabled(settings_.stripOffset() || settings_.stripScreen());
  waitingOnly_->setChecked(settings_.waitingOnlyStrip());
}
