/*
 * Binds two switches to their sources: the dock icon to the settings, the login item to the shared
 * state, which holds the last reading of the system. A login toggle writes through the settings,
 * stores the failure text and the fresh reading in the state, then redraws from it. Change signals
 * from both sources lead to the same follow.
 */
#include "SettingsWindow/AppSection.h"

#include <QSignalBlocker>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/SettingsState.h"
#include "Style/SettingRow.h"
#include "Style/SwitchButton.h"

using PaneParts::text;

AppSection::AppSection(AppSettings& settings, SettingsState& state, AppTheme theme, QWidget* parent)
    : FormSection(PaneParts::title(text(L10n::tr("앱"))), parent),
      settings_(settings),
      state_(state),
      loginError_(PaneParts::errorText({}, theme)) {
  SettingRow* dockIcon = PaneParts::switchRow(text(L10n::tr("독에 아이콘 보이기")));
  dockIcon_ = PaneParts::switchOf(*dockIcon);
  addRow(PaneParts::stack(
      {dockIcon, PaneParts::caption(text(
                     theme == AppTheme::dessert
                         ? L10n::tr("끄면 메뉴바나 바탕화면 친구들로 열어요.")
                         : L10n::trc("serious", "끄면 메뉴바나 바탕화면 세션 줄로 열어요.")))}));
  connect(dockIcon_, &QAbstractButton::toggled, this,
          [this](bool on) { settings_.setShowDockIcon(on); });

  SettingRow* login = PaneParts::switchRow(text(L10n::tr("로그인할 때 열기")));
  login_ = PaneParts::switchOf(*login);
  addRow(PaneParts::stack(
      {login, PaneParts::caption(text(L10n::tr("맥에 로그인하면 토바브룩이 저절로 열려요.")))}));
  connect(login_, &QAbstractButton::toggled, this, [this](bool on) {
    // The write must come before the reading below. Say the user switches on, the write fails and
    // the reading gives false: the message is set and follow puts the switch back to off.
    state_.setLoginMessage(settings_.setLaunchAtLogin(on));
    state_.setLaunchAtLogin(settings_.launchAtLoginEnabled());
    // An autostart entry needs no approval.
    state_.setLoginNeedsApproval(false);
    // The switch shows what the system holds, also when that is not what was asked.
    follow();
  });
  addRow(loginError_);

  follow();
  connect(&settings_, &AppSettings::showDockIconChanged, this, &AppSection::follow);
  connect(&state_, &SettingsState::launchAtLoginChanged, this, &AppSection::follow);
  connect(&state_, &SettingsState::loginMessageChanged, this, &AppSection::follow);
}

void AppSection::follow() {
  // Without the blockers, setting the login switch here would run its toggle handler and write the
  // login item again.
  const QSignalBlocker quietDock(dockIcon_), quietLogin(login_);
  dockIcon_->setChecked(settings_.showDockIcon());
  login_->setChecked(state_.launchAtLogin());
  loginError_->hold(state_.loginMessage());
}
