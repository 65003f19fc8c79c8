/*
 * Keeps the past friends' button for good and makes the hint button beside it anew whenever the
 * strip's lineup or the theme changes. A click on the hint asks first, and only a yes turns the
 * waiting-only setting off.
 */
#include "Corvel/CorvelFooter.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>

#include "Corvel/PastFriendsFooter.h"
#include "Filters/WaitingFilter.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Prompts/Prompts.h"
#include "Style/ThemedButton.h"

CorvelFooter::CorvelFooter(AppModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  pastFriends_ = new PastFriendsFooter(model_, this);
  row->addWidget(pastFriends_, 0, Qt::AlignVCenter);
  // Run once by hand, since the signals connected below tell only of later changes.
  rebuild();
  connect(&model_.stripLineup(), &StripLineup::changed, this, &CorvelFooter::rebuild);
  connect(&model_.settings(), &AppSettings::themeChanged, this, &CorvelFooter::rebuild);
}

// The look decides the kind of button and the count its title, so either makes a new one.
void CorvelFooter::rebuild() {
  // Later, since its own click may be what changed the count.
  if (hint_) {
    // Taken out and hidden at once, so that the old button neither takes room nor shows beside its
    // successor until the event loop deletes it.
    layout()->removeWidget(hint_);
    hint_->hide();
    hint_->deleteLater();
    hint_ = nullptr;
  }
  const std::int64_t hidden = model_.stripLineup().hidden();
  if (hidden < 1) return;
  const AppTheme theme = model_.settings().theme();
  hint_ = themedButton(
      theme, QString::fromStdString(WaitingFilter::hiddenHint(hidden, theme, Localizer::current())),
      false, "eye", this);
  hint_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  hint_->setToolTip(QString::fromStdString(
      theme == AppTheme::serious ? L10n::trc("serious", "모두 보기") : L10n::tr("모두 보기")));
  connect(hint_, &QAbstractButton::clicked, this, &CorvelFooter::askToShowAll);
  static_cast<QHBoxLayout*>(layout())->addWidget(hint_, 0, Qt::AlignVCenter);
}

void CorvelFooter::askToShowAll() {
  // A second click does nothing until the answer lowers the flag.
  if (asking_) return;
  asking_ = true;
  const WaitingFilter::ShowAllPrompt prompt = WaitingFilter::showAllPrompt(
      model_.stripLineup().hidden(), model_.settings().theme(), Localizer::current());
  // The answer may come after the footer is gone, so the footer is held by a guarded pointer; the
  // model is held plainly and must outlive the question.
  QPointer<CorvelFooter> footer(this);
  AppModel* model = &model_;
  Prompts::confirmShowAll(
      model_.alerts(), prompt,
      [footer, model](bool showAll) {
        if (footer) footer->asking_ = false;
        if (showAll) model->settings().setWaitingOnlyStrip(false);
      },
      window());
}
