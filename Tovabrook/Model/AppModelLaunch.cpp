#include "Model/AppModel.h"

#include <QPointer>

void AppModel::launch() {
  if (launched_) return;
  launched_ = true;
  migratePinsOnce();
  platform_.warmLookup();
  launchSteps();
}

void AppModel::launchSteps() {
  refreshHooksAtLaunch();
  store_.setVisibility(settings_->visibility());
  store_.tick([model = QPointer<AppModel>(this)] {
    if (model) model->store_.start();
  });
}

void AppModel::migratePinsOnce() {
  if (settings_->stripOutMigrated()) return;
  settings_->setStripOutMigrated(true);
  const bool pinnedOnly = AppSettings::legacyPinnedOnly(settings_->defaults()).value_or(false);
  if (store_.migratePins(pinnedOnly))
    settings_->defaults().remove(AppSettings::legacyPinnedOnlyKey);
  else
    settings_->setStripOutMigrated(false);
}

void AppModel::updateCodexHookStatus() {
  const CodexHookStatus status = codexTrust_.status(settings_->codexHookInstalled());
  if (status == codexHookStatus_) return;
  codexHookStatus_ = status;
  emit codexHookStatusChanged();
}
