/*
 * Ties one check to a value in AppSettings, which the check reads at the start and after each
 * change signal.
 */
#include "Tray/MenuBar/WaitingOnlyMenuToggles.h"

#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"
#include "Tray/MenuBar/MenuCheckButton.h"

WaitingOnlyMenuToggles::WaitingOnlyMenuToggles(AppSettings& settings, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setSpacing(4);
  column->setContentsMargins(0, 0, 0, 0);
  check_ = new MenuCheckButton(QString::fromStdString(L10n::tr("나를 기다리는 친구만")), this);
  check_->setChecked(settings.waitingOnlyStrip());
  column->addWidget(check_);
  // setChecked does not emit clicked, so bringing the check up to date below cannot write the
  // setting again.
  connect(check_, &QAbstractButton::clicked, &settings,
          [&settings](bool on) { settings.setWaitingOnlyStrip(on); });
  connect(&settings, &AppSettings::waitingOnlyStripChanged, check_,
          [this, &settings] { check_->setChecked(settings.waitingOnlyStrip()); });
}
