/*
 * Puts the sidebar and a scroll area side by side and fills the scroll area with the pane the
 * model names. showPane is the one way a pane gets there: the constructor, a pane change, a theme
 * change and every show event go through it, and makePane turns the enum into a widget. Panes are
 * short-lived, so what must outlast them sits in the model, `state_` or `strip_`, which they are
 * handed by reference.
 */
#include "SettingsWindow/SettingsView.h"

#include <utility>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>

#include "Model/AppModel.h"
#include "SettingsWindow/AlertsPane.h"
#include "SettingsWindow/ConnectionsPane.h"
#include "SettingsWindow/ConsentSheets.h"
#include "SettingsWindow/SettingsSidebar.h"
#include "SettingsWindow/SettingsState.h"
#include "SettingsWindow/StripAccess.h"
#include "SettingsWindow/ThresholdsPane.h"
#include "SettingsWindow/UpdatesPane.h"
#include "SettingsWindow/ViewPane.h"
#include "SettingsWindow/VisibleSessionsSection.h"

SettingsView::SettingsView(AppModel& model, std::unique_ptr<StripAccess> strip,
                           std::function<void()> quit, QWidget* parent)
    : QWidget(parent),
      model_(model),
      strip_(std::move(strip)),
      quit_(std::move(quit)),
      state_(new SettingsState(this)),
      split_(new QSplitter(Qt::Horizontal, this)),
      sidebar_(new SettingsSidebar(model_)),
      detail_(new QScrollArea) {
  setMinimumSize(minimumSize);
  sidebar_->setMinimumWidth(sidebarMinimumWidth);
  sidebar_->setMaximumWidth(sidebarMaximumWidth);
  detail_->setWidgetResizable(true);
  detail_->setFrameShape(QFrame::NoFrame);
  detail_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  split_->addWidget(sidebar_);
  split_->addWidget(detail_);
  split_->setChildrenCollapsible(false);
  // Extra width goes to the detail, since the sidebar has stretch 0. The starting sizes are 190
  // for the sidebar and 680 − 190 = 490 for the detail.
  split_->setStretchFactor(0, 0);
  split_->setStretchFactor(1, 1);
  split_->setSizes({sidebarWidth, minimumSize.width() - sidebarWidth});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(split_);

  sheets_ = new ConsentSheets(model_, *state_, *this);
  showPane();
  connect(&model_, &AppModel::settingsPaneChanged, this, &SettingsView::showPane);
  // Some panes take the theme as a constructor argument, so a new look needs a new pane.
  connect(&model_.settings(), &AppSettings::themeChanged, this, &SettingsView::showPane);
}

SettingsView::~SettingsView() = default;

void SettingsView::quitApplication() { QCoreApplication::quit(); }

QWidget* SettingsView::pane() const { return detail_->widget(); }

// The login fields are written before showPane, so the new pane is built on a `state_` that is
// already current.
void SettingsView::showEvent(QShowEvent* event) {
  state_->setLaunchAtLogin(model_.settings().launchAtLoginEnabled());
  // An autostart entry needs no approval.
  state_->setLoginNeedsApproval(false);
  model_.refreshHookStatus();
  model_.refreshCodexHookStatus();
  showPane();
  QWidget::showEvent(event);
}

void SettingsView::showPane() {
  // The old pane may hold the control whose click brought this about: it goes once that is over.
  if (QWidget* old = detail_->takeWidget()) old->deleteLater();
  // setWidget deletes a widget still in place at once, which is why the old one is taken out
  // first. The scroll area owns the new pane from here on.
  detail_->setWidget(makePane(model_.settingsPane()).release());
}

std::unique_ptr<QWidget> SettingsView::makePane(SettingsPane pane) {
  switch (pane) {
    case SettingsPane::view:
      return std::make_unique<ViewPane>(model_, *state_, *strip_, quit_);
    case SettingsPane::sessions:
      return std::make_unique<VisibleSessionsSection>(model_);
    case SettingsPane::alerts:
      return std::make_unique<AlertsPane>(model_.settings(), model_.settings().theme());
    case SettingsPane::connections:
      return std::make_unique<ConnectionsPane>(model_, *state_, TerminalLauncher::installed);
    case SettingsPane::thresholds:
      return std::make_unique<ThresholdsPane>(model_.settings(), model_.settings().theme());
    case SettingsPane::updates:
      break;
  }
  // Updates is made after the switch, so that a value outside the enumerators still yields a pane.
  return std::make_unique<UpdatesPane>(model_, *state_);
}
