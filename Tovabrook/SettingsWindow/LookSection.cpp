/*
 * Binds a two-segment picker to the theme setting in both directions: a choice writes the setting,
 * and themeChanged moves the picker. Segment 0 is dessert and 1 is serious, an order shared by the
 * titles, show and the chosen handler.
 */
#include "SettingsWindow/LookSection.h"

#include <QSignalBlocker>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/SettingsCopy.h"
#include "Style/SegmentedPicker.h"
#include "Style/SettingRow.h"

using PaneParts::text;

LookSection::LookSection(AppSettings& settings, QWidget* parent)
    : FormSection(nullptr, parent),
      picker_(new SegmentedPicker(
          {text(AppTheme(AppTheme::dessert).title()), text(AppTheme(AppTheme::serious).title())})) {
  row_ = new SettingRow(
      text(L10n::tr("보기 방식")), text(L10n::tr("세션을 디저트로 볼지, 이니셜로 볼지 골라요.")),
      text(SettingsCopy::help(HelpTopic::seriousTheme, settings.theme())), picker_);
  addRow(row_);
  const auto show = [this, &settings] {
    // Blocked so that following the setting can't come back as a choice and write it again.
    const QSignalBlocker quiet(picker_);
    picker_->setCurrent(settings.theme() == AppTheme::dessert ? 0 : 1);
  };
  show();
  connect(&settings, &AppSettings::themeChanged, this, show);
  connect(picker_, &SegmentedPicker::chosen, this, [&settings](int index) {
    settings.setTheme(index == 0 ? AppTheme::dessert : AppTheme::serious);
  });
}
