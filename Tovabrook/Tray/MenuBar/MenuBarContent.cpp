/*
 * Builds the panel's fixed column once and refills two slots in it: one with the friend list or
 * the texts for an empty one, the other with the update offer. Model and settings signals lead to
 * rebuildFriends, rebuildOffer, refreshBusy or followStripSettings, which work from the current
 * state rather than from anything the signal carries. Button clicks write to the settings or call
 * the model and do not touch the panel themselves. While the panel is shown, one delayed call at a
 * time rebuilds the friends so that their ages move on.
 */
#include "Tray/MenuBar/MenuBarContent.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Style/MenuText.h"
#include "Style/PillButton.h"
#include "Style/Theme.h"
#include "Style/UpdateOfferButton.h"
#include "Tray/MenuBar/MenuCommands.h"
#include "Tray/MenuBar/MenuFriendList.h"
#include "Tray/MenuBar/MenuSummary.h"
#include "Tray/MenuBar/WaitingOnlyMenuToggles.h"

namespace {

const QColor& background() {
  static const QColor colour(255, 251, 252);
  return colour;
}

QFrame* divider(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  QPalette palette = line->palette();
  QColor ink = Theme::ink();
  ink.setAlphaF(0.15f);
  // A plain frame line takes its colour from WindowText.
  palette.setColor(QPalette::WindowText, ink);
  line->setPalette(palette);
  return line;
}

// A command of its own row.
PillButton* commandButton(const char* title, QWidget* parent) {
  return new PillButton(QString::fromStdString(L10n::tr(title)), Theme::paper(), false, parent);
}

// Takes a QWidget* by reference to null it, so callers with a more derived pointer pass a copy and
// clear their member themselves. A null pointer is left alone.
void dispose(QWidget*& widget) {
  if (!widget) return;
  // Later, as this may run inside one of its own buttons' click.
  widget->hide();
  widget->deleteLater();
  widget = nullptr;
}

}  // namespace

void MenuBarContent::quitApplication() { QCoreApplication::quit(); }

MenuBarContent::MenuBarContent(AppModel& model, std::function<void()> quit, QWidget* parent)
    : QWidget(parent), model_(model) {
  setFixedWidth(fixedWidth);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background());
  palette.setColor(QPalette::Base, background());
  palette.setColor(QPalette::WindowText, Theme::ink());
  setPalette(palette);

  AppSettings& settings = model.settings();
  column_ = new QVBoxLayout(this);
  column_->setSpacing(10);
  // Leaves 296 of the 320 pixels of width for the rows.
  column_->setContentsMargins(12, 12, 12, 12);

  summary_ = new MenuSummary(model.store().friends.value(), this);
  column_->addWidget(summary_);
  column_->addWidget(divider(this));
  listSlot_ = new QWidget(this);
  auto* slotLayout = new QVBoxLayout(listSlot_);
  slotLayout->setContentsMargins(0, 0, 0, 0);
  column_->addWidget(listSlot_);
  column_->addWidget(divider(this));
  offerSlot_ = new QWidget(this);
  auto* offerLayout = new QVBoxLayout(offerSlot_);
  offerLayout->setContentsMargins(0, 0, 0, 0);
  column_->addWidget(offerSlot_);
  waitingOnly_ = new WaitingOnlyMenuToggles(settings, this);
  column_->addWidget(waitingOnly_);

  reset_ = commandButton("바탕화면 친구들 독 위로 돌려놓기", this);
  fold_ = commandButton("줄 접기", this);
  hide_ = commandButton("줄 숨기기", this);
  past_ = commandButton("지난 친구들…", this);
  for (PillButton* button : {reset_, fold_, hide_, past_}) column_->addWidget(button);
  // With the settings as context, the connection ends if they go before the button does.
  connect(reset_, &QAbstractButton::clicked, &settings,
          [&settings] { settings.setStripOffset(std::nullopt); });
  connect(fold_, &QAbstractButton::clicked, &settings,
          [&settings] { settings.setStripFolded(!settings.stripFolded()); });
  connect(hide_, &QAbstractButton::clicked, &settings,
          [&settings] { settings.setStripHidden(!settings.stripHidden()); });
  connect(past_, &QAbstractButton::clicked, &model, [&model] { model.openPastFriends(); });

  commands_ = new MenuCommands([&model] { model.openCorvel(); }, [&model] { model.openSettings(); },
                               std::move(quit), this);
  column_->addWidget(commands_);

  // Signals tell only of later changes, so the first contents are filled in here, once the slots
  // and buttons they use exist.
  rebuildFriends();
  rebuildOffer();
  followStripSettings();

  connect(&model, &AppModel::storeFriendsChanged, this, [this] {
    summary_->setFriends(model_.store().friends.value());
    rebuildFriends();
  });
  // This and the visibility can change the wording for an empty list: the screened count is shown
  // in it, and showsNothing picks another text.
  connect(&model, &AppModel::storeScreenedCountChanged, this, &MenuBarContent::rebuildFriends);
  connect(&settings, &AppSettings::visibilityChanged, this, &MenuBarContent::rebuildFriends);
  // Busy marks change in the standing list, without a rebuild; with no friends there is no list to
  // tell.
  const auto refreshBusy = [this] {
    if (list_) list_->refreshBusy();
  };
  connect(&model, &AppModel::inFlightChanged, this, refreshBusy);
  connect(&model, &AppModel::storeWakingChanged, this, refreshBusy);
  connect(&settings, &AppSettings::checkForUpdatesChanged, this, &MenuBarContent::rebuildOffer);
  connect(&model.updateRelay(), &UpdateRelay::changed, this, &MenuBarContent::rebuildOffer);
  for (auto changed : {&AppSettings::stripOffsetChanged, &AppSettings::stripScreenChanged,
                       &AppSettings::stripFoldedChanged, &AppSettings::stripHiddenChanged})
    connect(&settings, changed, this, &MenuBarContent::followStripSettings);
}

// The pending refresh holds `this`.
MenuBarContent::~MenuBarContent() { stopRefreshingAges(); }

void MenuBarContent::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The refresh stops while the panel is hidden, so the ages may be old by now.
  refreshAges();
}

void MenuBarContent::hideEvent(QHideEvent* event) {
  stopRefreshingAges();
  QWidget::hideEvent(event);
}

void MenuBarContent::refreshAges() {
  // Cancels the pending call first, so showing the panel again does not start a second chain
  // beside it.
  stopRefreshingAges();
  rebuildFriends();
  ageRefresh_ = model_.executor().afterDelay(ageRefreshSeconds, [this] { refreshAges(); });
}

void MenuBarContent::stopRefreshingAges() { ageRefresh_.cancel(); }

void MenuBarContent::rebuildFriends() {
  if (model_.store().friends.value().empty())
    showEmptyTexts();
  else
    showList();
}

void MenuBarContent::showList() {
  dispose(empty_);
  // The callbacks hold the model, never the panel: an outcome that comes after the panel has
  // gone still selects the friend and opens the window.
  const QPointer<AppModel> model(&model_);
  // Built anew each time from the current friends, with one reading of the clock for the whole
  // list.
  auto* list = new MenuFriendList(
      model_.store().friends.value(), model_.now(),
      [model](const std::string& id) { return model && model->isBusy(id); },
      [model](const std::string& id, const SessionAction& action) {
        if (!model) return;
        // Only a failed outcome reveals the friend; the others do nothing here.
        model->perform(action, id, false, [model, id](ActionOutcome outcome) {
          if (model && outcome.kind() == ActionOutcome::Kind::failed) model->reveal(id);
        });
      },
      [model](const std::string& id) {
        if (model) model->reveal(id);
      },
      ArtEnvironment{.reduceMotion = model_.reduceMotion().value()});
  list->setAutoFillBackground(false);
  int scrolled = 0;
  if (!scroll_) {
    scroll_ = new QScrollArea(listSlot_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    listSlot_->layout()->addWidget(scroll_);
  } else {
    // Kept so that a rebuild, which comes at least each minute while shown, does not throw the
    // reader back to the top.
    scrolled = scroll_->verticalScrollBar()->value();
    // setWidget would delete the old list at once, perhaps inside its own button's click; taken
    // out first, it can go later.
    QWidget* old = scroll_->takeWidget();
    dispose(old);
  }
  scroll_->setWidget(list);
  list_ = list;
  // A hint of 20 gives 44, 200 stays 200, and 900 gives 380 with the rest reached by scrolling.
  scroll_->setFixedHeight(
      std::clamp(list->sizeHint().height(), minimumListHeight, maximumListHeight));
  // The scroll bar clamps this to its range, so an old position past the end does no harm.
  scroll_->verticalScrollBar()->setValue(scrolled);
}

void MenuBarContent::showEmptyTexts() {
  // scroll_ and list_ are cleared together: a null scroll_ makes showList build a new area, and a
  // null list_ keeps refreshBusy from a list that is going away.
  if (scroll_) {
    QWidget* old = scroll_->takeWidget();
    dispose(old);
    list_ = nullptr;
    QWidget* area = scroll_;
    dispose(area);
    scroll_ = nullptr;
  }
  dispose(empty_);
  empty_ = new QWidget(listSlot_);
  auto* column = new QVBoxLayout(empty_);
  column->setSpacing(6);
  column->setContentsMargins(0, 8, 0, 8);
  const auto text = [&](const std::string& words) {
    QColor faded = Theme::ink();
    faded.setAlphaF(0.75f);
    QLabel* label = menuLabel(words, 12.5, ArtFonts::Weight::semibold, faded, empty_);
    label->setWordWrap(true);
    column->addWidget(label);
  };
  const std::int64_t screened = model_.store().screenedCount.value();
  // Checked before the count, so with nothing set to show and 3 sessions screened, the text points
  // to the settings and not to the 3.
  if (model_.settings().visibility().showsNothing()) {
    text(L10n::tr("Claude나 Codex 중 하나를 켜면 세션이 보여요."));
    auto* open = new PillButton(QString::fromStdString(L10n::tr("설정 열기")), Theme::paper(),
                                false, PillButton::mini, empty_);
    connect(open, &QAbstractButton::clicked, &model_,
            [model = &model_] { model->openSettings(SettingsPane::sessions); });
    column->addWidget(open, 0, Qt::AlignLeft);
  } else if (screened >= 1) {
    text(L10n::trn("보이는 세션에서 %ld개 숨김", screened));
  } else {
    text(L10n::tr("아직 친구가 없어요. Claude Code나 Codex 세션을 열면 독 위에 찾아와요."));
  }
  listSlot_->layout()->addWidget(empty_);
}

// Drops the old offer before asking for the current one, so the slot holds at most one that is not
// on its way out.
void MenuBarContent::rebuildOffer() {
  QWidget* old = offer_;
  dispose(old);
  offer_ = nullptr;
  const std::optional<UpdateInfo> info =
      model_.updates().offer(model_.settings().checkForUpdates());
  // An empty slot left visible would still take the column's spacing of 10; a hidden one takes
  // none.
  offerSlot_->setVisible(info.has_value());
  if (!info) return;
  const QPointer<AppModel> model(&model_);
  offer_ = new UpdateOfferButton(*info, [model] {
    if (model) model->openUpdatePage();
  });
  offerSlot_->layout()->addWidget(offer_);
}

void MenuBarContent::followStripSettings() {
  const AppSettings& settings = model_.settings();
  reset_->setVisible(settings.stripOffset() || settings.stripScreen());
  // The texts name what a click will do: a folded strip offers to unfold.
  fold_->setText(
      QString::fromStdString(L10n::tr(settings.stripFolded() ? "줄 펼치기" : "줄 접기")));
  hide_->setText(
      QString::fromStdString(L10n::tr(settings.stripHidden() ? "줄 보이기" : "줄 숨기기")));
}
