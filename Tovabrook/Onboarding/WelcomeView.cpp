/*
 * Runs the start that the form's buttons ask for and picks what follows. Errors keep the form,
 * installed Codex hooks lead to the approval guide, and otherwise the finish callback runs. The
 * last outcome stays in the view because the close button decides by it later.
 */
#include "Onboarding/WelcomeView.h"

#include <utility>

#include <QPushButton>
#include <QVBoxLayout>

#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/WelcomeStart.h"

WelcomeView::WelcomeView(AppModel& model, WelcomeChoices& choices, WelcomeForm::HooksHelp hooksHelp,
                         std::function<void()> finish, QWidget* parent)
    : QWidget(parent),
      model_(model),
      choices_(choices),
      finish_(std::move(finish)),
      form_(new WelcomeForm(model, choices, std::move(hooksHelp))) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form_);
  connect(form_->withoutHooksButton(), &QAbstractButton::clicked, this, [this] { start(false); });
  connect(form_->startButton(), &QAbstractButton::clicked, this, [this] { start(true); });
  connect(form_->closeButton(), &QAbstractButton::clicked, this, &WelcomeView::close);
}

void WelcomeView::start(bool withHooks) {
  WelcomeStart::Outcome outcome = WelcomeStart::startFromWelcome(model_, choices_, withHooks);
  errors_ = std::move(outcome.errors);
  codexInstalled_ = outcome.codexInstalled;
  form_->setErrors(errors_);
  // Errors go before the guide: if Claude's hooks fail and Codex's go in, the form stays to show
  // why, and close() then leads to the guide.
  if (!errors_.empty()) return;
  if (codexInstalled_) return approve();
  finish_();
}

void WelcomeView::close() {
  if (codexInstalled_) return approve();
  finish_();
}

void WelcomeView::approve() {
  guide_ = new CodexApprovalView(model_, finish_);
  form_->hide();
  layout()->addWidget(guide_);
  guide_->show();
  guide_->setFocus();
}
