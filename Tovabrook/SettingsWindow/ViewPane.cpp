/*
 * Stacks the view sections in one column and hands each the settings or model it works on. The
 * theme is read once, so a pane that already exists keeps its set of sections when the theme
 * setting changes.
 */
#include "SettingsWindow/ViewPane.h"

#include <utility>

#include <QVBoxLayout>

#include "Model/AppModel.h"
#include "SettingsWindow/AppSection.h"
#include "SettingsWindow/EraseSection.h"
#include "SettingsWindow/LookSection.h"
#include "SettingsWindow/PaneLayout.h"
#include "SettingsWindow/SceneSection.h"
#include "SettingsWindow/StripSection.h"

ViewPane::ViewPane(AppModel& model, SettingsState& state, StripAccess& strip,
                   std::function<void()> quit, QWidget* parent)
    : QWidget(parent) {
  AppSettings& settings = model.settings();
  const AppTheme theme = settings.theme();
  QVBoxLayout& column = PaneLayout::column(*this);
  look_ = new LookSection(settings);
  column.addWidget(look_);
  // In the serious theme scenes_ stays null, so callers of scenes() must test it.
  if (theme != AppTheme::serious) {
    scenes_ = new SceneSection(settings);
    column.addWidget(scenes_);
  }
  strip_ = new StripSection(settings, strip, theme);
  column.addWidget(strip_);
  app_ = new AppSection(settings, state, theme);
  column.addWidget(app_);
  erase_ = new EraseSection(model, std::move(quit));
  column.addWidget(erase_);
  column.addStretch(1);
}
