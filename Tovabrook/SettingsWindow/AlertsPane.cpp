/*
 * Builds three switch rows and ties each to one setting in both directions. A user's toggle runs
 * the setter given to addSwitch; the setting's change signal then leads to follow, which copies
 * the three values into the switches. Signals are blocked during that copy, so the round trip ends
 * there.
 */
#include "SettingsWindow/AlertsPane.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "SettingsWindow/FormSection.h"
#include "SettingsWindow/PaneLayout.h"
#include "SettingsWindow/PaneParts.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"

using PaneParts::text;
using PaneParts::voiced;

AlertsPane::AlertsPane(AppSettings& settings, AppTheme theme, QWidget* parent)
    : QWidget(parent), settings_(settings), section_(new FormSection) {
  QVBoxLayout& column = PaneLayout::column(*this);
  column.addWidget(section_);
  column.addStretch(1);
  notifications_ = addSwitch(text(L10n::tr("알림 받기")),
                             text(L10n::tr("승인이나 답을 기다리거나 문제가 생기면 알려 줘요.")),
                             &AppSettings::setNotificationsEnabled);
  soundEffects_ = addSwitch(text(L10n::tr("집고 놓을 때 소리")),
                            voiced(theme, "바탕화면 친구들을 집고 내려놓을 때 소리가 나요.",
                                   "바탕화면 세션 줄을 집고 내려놓을 때 소리가 나요."),
                            &AppSettings::setSoundEffects);
  doneChime_ = addSwitch(
      text(L10n::tr("일을 마치면 소리")),
      voiced(theme, "친구가 일을 마칠 때 짧게 울려요.", "세션이 일을 마칠 때 짧게 울려요."),
      &AppSettings::setDoneChime);
  // The three switches must exist by now, since follow touches each. Their write connections are
  // already live, and the blockers in follow keep these first values from being written back.
  follow();
  // One list works because the three signals share a pointer type; a signal with other arguments
  // would need its own connect.
  for (const auto changed : {&AppSettings::notificationsEnabledChanged,
                             &AppSettings::soundEffectsChanged, &AppSettings::doneChimeChanged})
    connect(&settings_, changed, this, &AlertsPane::follow);
}

SwitchButton* AlertsPane::notificationsSwitch() const {
  return PaneParts::switchOf(*notifications_);
}
SwitchButton* AlertsPane::soundEffectsSwitch() const { return PaneParts::switchOf(*soundEffects_); }
SwitchButton* AlertsPane::doneChimeSwitch() const { return PaneParts::switchOf(*doneChime_); }

SettingRow* AlertsPane::addSwitch(const QString& title, const QString& description,
                                  void (AppSettings::*write)(bool)) {
  auto* toggle = new SwitchButton(title);
  auto* row = new SettingRow(title, description, std::nullopt, toggle);
  connect(toggle, &QAbstractButton::toggled, this,
          [this, write](bool on) { (settings_.*write)(on); });
  section_->addRow(row);
  return row;
}

void AlertsPane::follow() {
  // The blockers last until the end of the function and so cover the three setChecked calls.
  const QSignalBlocker quietNotifications(notificationsSwitch()), quietSounds(soundEffectsSwitch()),
      quietChime(doneChimeSwitch());
  notificationsSwitch()->setChecked(settings_.notificationsEnabled());
  soundEffectsSwitch()->setChecked(settings_.soundEffects());
  doneChimeSwitch()->setChecked(settings_.doneChime());
}
