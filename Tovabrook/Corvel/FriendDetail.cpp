/*
 * Builds the pane for one friend and keeps it current, in two steps. build() replaces the whole
 * body from the held friend, the theme and whether the friend is past, while refresh() only
 * rewrites texts, visibility and the enabled state on the widgets already there. Changes that
 * alter which widgets exist go to build(), which ends in a refresh(); the others go straight to
 * refresh(). A click travels through run(), which queues the work on the model, and the result
 * comes back by the model's signals or as a new friend passed to setFriend().
 */
#include "Corvel/FriendDetail.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "Art/CharacterWidget.h"
#include "Art/SeriousTileWidget.h"
#include "Corvel/DetailCard.h"
#include "Corvel/DetailLink.h"
#include "Corvel/PlainLabel.h"
#include "Corvel/SelectableText.h"
#include "Corvel/WindowLook.h"
#include "Friends/FriendStatus.h"
#include "Friends/StateDescription.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "PromptWindows/WindowPrompts.h"
#include "Session/SessionAction.h"
#include "Style/BusySpinner.h"
#include "Style/PlainToolTip.h"
#include "Style/StateDot.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "Style/ThemedButton.h"

namespace {

using Action = FriendDetail::Action;
using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The builders ask this instead of testing the friend again, so actions() alone decides what a
// friend is offered.
bool offers(const std::vector<Action>& offered, Action action) {
  return std::find(offered.begin(), offered.end(), action) != offered.end();
}

std::string worded(AppTheme theme, std::string_view dessert, std::string_view plain) {
  return WindowLook{theme}.worded(dessert, plain);
}

QColor ink(AppTheme theme) { return WindowLook{theme}.ink(); }

// Replaces the colour's alpha; it does not multiply with one already there.
QColor withOpacity(QColor colour, double opacity) {
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

// Returns the same label, so that it can wrap the call that makes it.
QLabel* wrapping(QLabel* label) {
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  return label;
}

// Made without a parent: whoever calls it must add it to another layout or set it on a widget,
// which then owns it. The margins are zeroed because the surrounding page or card already pads.
QVBoxLayout* column(int spacing) {
  auto* layout = new QVBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* row(int spacing) {
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

// A past friend can only be renamed or brought back. A live one gets five actions, with approve
// taking the place of enter only when it both needs attention and has remote control, and wake
// taking the place of sleep when it rests. A sleeping friend thus gets rename, strip, enter, wake
// and letGo. An unknown state counts as resting, so it offers wake.
std::vector<Action> FriendDetail::actions(const Friend& friendRecord, bool past) {
  if (past) return {Action::rename, Action::bringBack};
  using Kind = CorvelState::Kind;
  const Kind kind = friendRecord.state.kind();
  const Action primary =
      kind == Kind::needsAttention && friendRecord.remoteControl ? Action::approve : Action::enter;
  const bool resting = kind == Kind::asleep || kind == Kind::deepSleep || kind == Kind::unknown;
  return {Action::rename, Action::strip, primary, resting ? Action::wake : Action::sleep,
          Action::letGo};
}

// Names what the click will do, not how things stand: a friend now off the strip reads as one to
// put in.
std::string FriendDetail::stripButtonTitle(bool stripOut, AppTheme theme) {
  return stripOut ? worded(theme, "줄에 넣기", "줄에 넣기")
                  : worded(theme, "줄에서 빼기", "줄에서 빼기");
}

// stripOut matters only to the strip action. The switch has no default, so an action added to the
// enum needs a case here, or it falls through to the empty face at the end.
FriendDetail::ButtonFace FriendDetail::face(Action action, AppTheme theme, bool stripOut) {
  const bool plain = theme == AppTheme::serious;
  switch (action) {
    case Action::approve:
      return {L10n::tr("승인하러 가기"), "hand.raised.fill"};
    case Action::enter:
      return {worded(theme, "들어가기", "열기"), "arrow.right.circle.fill"};
    case Action::wake:
      return {worded(theme, "깨우기", "재개"), plain ? "play.circle" : "sun.max.fill"};
    case Action::sleep:
      return {worded(theme, "재우기", "중지"), plain ? "stop.circle" : "moon.zzz.fill"};
    case Action::rename:
      return {L10n::tr("이름 바꾸기…"), "pencil"};
    case Action::strip:
      return {stripButtonTitle(stripOut, theme),
              stripOut ? "rectangle.badge.plus" : "rectangle.badge.minus"};
    case Action::letGo:
      return {worded(theme, "보내 주기", "목록에서 빼기"),
              plain ? "minus.circle" : "hand.wave.fill"};
    case Action::bringBack:
      return {worded(theme, "코르벨로 데려오기", "보드로 되돌리기"),
              plain ? "arrow.uturn.backward" : "house.fill"};
  }
  return {};
}

QColor FriendDetail::secondary(AppTheme theme) {
  return theme == AppTheme::serious ? Colour::srgb(SeriousPalette::secondaryHex)
                                    : withOpacity(Theme::ink(), 0.7);
}

// Given no time, the pane reads the model's clock at each refresh. The friend is held as a copy
// that the model's signals do not replace; only setFriend() does.
FriendDetail::FriendDetail(AppModel& model, Friend friendRecord, std::optional<Instant> now,
                           QWidget* parent)
    : QWidget(parent), model_(model), friend_(std::move(friendRecord)), now_(now) {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  // Before the connections, so that the widgets refresh() writes to exist by the time a signal can
  // arrive.
  build();
  connect(&model_.settings(), &AppSettings::themeChanged, this, &FriendDetail::build);
  connect(&model_, &AppModel::storePastFriendsChanged, this, &FriendDetail::followPast);
  for (const auto change : {&AppModel::storeFriendsChanged, &AppModel::storeWakingChanged,
                            &AppModel::inFlightChanged, &AppModel::failuresChanged})
    connect(&model_, change, this, &FriendDetail::refresh);
  // This setting bears on the strip's lineup, which the strip line is worded from.
  connect(&model_.settings(), &AppSettings::waitingOnlyStripChanged, this, &FriendDetail::refresh);
}

AppTheme FriendDetail::theme() const { return model_.settings().theme(); }

// The held copy may still be marked live after the store has moved the friend to its past list, so
// either one is enough.
bool FriendDetail::past() const {
  return isPast(friend_) || findFriend(model_.store().pastFriends.value(), friend_.id);
}

bool FriendDetail::busy() const { return model_.isBusy(friend_.id); }

void FriendDetail::setFriend(Friend friendRecord) {
  // An equal friend keeps the widgets, and with them any text the user has selected.
  if (friendRecord == friend_) return;
  friend_ = std::move(friendRecord);
  build();
}

void FriendDetail::setNow(std::optional<Instant> now) {
  now_ = now;
  refresh();
}

// The signal also comes when other friends go past or return. Only a change for this friend needs
// other widgets, so the rest is skipped.
void FriendDetail::followPast() {
  if (past() != builtPast_) build();
}

void FriendDetail::build() {
  // Later, since a signal of one of its widgets may be what asked for the new one.
  if (body_) {
    layout()->removeWidget(body_);
    body_->hide();
    body_->deleteLater();
  }
  // These exist in some builds only. They are cleared so that a build which does not make them
  // leaves null, which refresh() and placeCharacter() test for, and not a pointer into the
  // discarded body. The other members are set again by each build.
  character_ = nullptr;
  stripLine_ = nullptr;
  keeper_ = nullptr;
  stripLink_ = nullptr;
  primary_ = nullptr;
  secondRow_.clear();
  // Kept so that the offered actions and the later check in followPast() rest on the same answer.
  builtPast_ = past();
  const std::vector<Action> offered = actions(friend_, builtPast_);

  body_ = new QWidget(this);
  setTextColour(*body_, ink(theme()));
  auto* page = new QVBoxLayout(body_);
  page->setContentsMargins(padding, padding, padding, padding);
  page->setSpacing(spacing);
  buildHeader(*page, offered);
  buildFolderCard(*page);
  auto* stateCard = new DetailCard(theme(), body_);
  stateText_ = new SelectableText(qt(StateDescription::text(friend_, theme())), 8, Qt::ElideRight,
                                  stateCard);
  stateText_->setFont(themeFont(theme(), 13, Weight::semibold));
  setTextColour(*stateText_, ink(theme()));
  stateCard->column()->addWidget(stateText_);
  page->addWidget(stateCard);
  buildActions(*page, offered);
  buildStatusLines(*page);
  page->addStretch(1);
  layout()->addWidget(body_);
  body_->show();
  // Has to follow all the builders: it writes without a null check to the status label, the action
  // block and the busy and failure lines, which were made empty.
  refresh();
  placeCharacter();
  update();
}

void FriendDetail::buildHeader(QVBoxLayout& page, const std::vector<Action>& offered) {
  const AppTheme look = theme();
  QHBoxLayout* header = row(12);
  if (look == AppTheme::serious) {
    picture_ = new SeriousTileWidget({friend_.name, friend_.state, tileSize, true}, body_);
  } else {
    // The square the character stands on; the character itself lies over it, so that its badge
    // and shadow may reach past it.
    picture_ = new QWidget(body_);
    picture_->setFixedSize(static_cast<int>(characterSize), static_cast<int>(characterSize));
    character_ = new CharacterWidget(CharacterView(friend_.character, friend_.state, characterSize),
                                     {}, body_);
    // The character is in no layout, so nothing moves it along with its square. Watching both the
    // square and the body catches the layout's moves and resizes.
    picture_->installEventFilter(this);
    body_->installEventFilter(this);
  }
  header->addWidget(picture_, 0, Qt::AlignVCenter);

  QVBoxLayout* lines = column(4);
  name_ = new SelectableText(qt(friend_.name), 3, Qt::ElideRight, body_);
  name_->setFont(themeFont(look, 17, Weight::heavy));
  setTextColour(*name_, ink(look));
  lines->addWidget(name_);

  QHBoxLayout* statusRow = row(5);
  dot_ =
      new StateDot(Palette::dot(friend_.state), 9,
                   look == AppTheme::dessert ? StateDot::Ring::ink : StateDot::Ring::none, body_);
  statusRow->addWidget(dot_, 0, Qt::AlignVCenter);
  status_ = plainLabel({}, themeFont(look, 12.5, Weight::bold), ink(look), body_);
  statusRow->addWidget(status_, 1);
  lines->addLayout(statusRow);

  const QFont small = themeFont(look, 11.5, Weight::semibold);
  // Past friends are not offered the strip, so they get neither this line nor the link below.
  if (offers(offered, Action::strip)) {
    stripLine_ = wrapping(plainLabel({}, small, secondary(look), body_));
    lines->addWidget(stripLine_);
  }
  if (look == AppTheme::dessert) {
    const std::string keeper =
        L10n::tr("%@ 맡고 있어요", L10n::subject(friend_.character.base.displayName()));
    keeper_ = wrapping(plainLabel(qt(keeper), small, withOpacity(Theme::ink(), 0.7), body_));
    lines->addWidget(keeper_);
  }

  const QFont linkFont = themeFont(look, 11.5, Weight::bold);
  const QColor linkColour =
      look == AppTheme::serious ? Colour::srgb(SeriousPalette::linkHex) : Theme::accent();
  // Makes one link and adds it under the lines so far, so the order of the calls is the order on
  // the card. The strip title is fixed here from the held friend; a change to it arrives by
  // setFriend(), which builds anew.
  const auto link = [&](Action action) {
    const ButtonFace shown = face(action, look, friend_.stripOut);
    auto* made = new DetailLink(qt(shown.title), shown.symbol, linkFont, linkColour, body_);
    connect(made, &QAbstractButton::clicked, this, [this, action] { run(action); });
    lines->addWidget(made, 0, Qt::AlignLeft);
    return made;
  };
  renameLink_ = link(Action::rename);
  if (offers(offered, Action::strip)) stripLink_ = link(Action::strip);

  header->addLayout(lines, 1);
  page.addLayout(header);
}

void FriendDetail::buildFolderCard(QVBoxLayout& page) {
  const AppTheme look = theme();
  auto* card = new DetailCard(look, body_);
  QHBoxLayout* label = row(6);
  const QColor iconColour =
      look == AppTheme::serious ? Colour::srgb(SeriousPalette::secondaryHex) : Theme::accent();
  const QFont mono = ArtFonts::font(ArtFonts::Design::monospaced, Weight::medium, 12);
  auto* icon = new SymbolMark("folder.fill", QFontMetricsF(mono).height() * 0.85, iconColour, card);
  label->addWidget(icon, 0, Qt::AlignTop);
  // An unknown folder shows a phrase in place of the path and has no tooltip. A known one is
  // elided in the middle, which keeps the start and the last folder in view, and the tooltip
  // carries it whole.
  const QString folder = friend_.cwd.empty() ? qt(L10n::tr("폴더를 몰라요")) : qt(friend_.cwd);
  folder_ = new SelectableText(folder, 3, Qt::ElideMiddle, card);
  folder_->setFont(mono);
  setTextColour(*folder_, ink(look));
  folder_->setToolTip(friend_.cwd.empty() ? QString() : plainToolTip(qt(friend_.cwd)));
  label->addWidget(folder_, 1);
  card->column()->addLayout(label);
  origin_ = wrapping(plainLabel(qt(StateDescription::origin(friend_)),
                                themeFont(look, 11.5, Weight::semibold), secondary(look), card));
  card->column()->addWidget(origin_);
  page.addWidget(card);
}

// The button's parent is actionBlock_, so buildActions() must make that block first.
QAbstractButton* FriendDetail::actionButton(Action action, bool prominent) {
  const ButtonFace shown = face(action, theme(), friend_.stripOut);
  QAbstractButton* button =
      themedButton(theme(), qt(shown.title), prominent, shown.symbol, actionBlock_);
  connect(button, &QAbstractButton::clicked, this, [this, action] { run(action); });
  return button;
}

void FriendDetail::buildActions(QVBoxLayout& page, const std::vector<Action>& offered) {
  actionBlock_ = new QWidget(body_);
  auto* block = new QVBoxLayout(actionBlock_);
  block->setContentsMargins(0, 0, 0, 0);
  block->setSpacing(8);
  // actions() offers at most one of these two. A past friend has neither, so primary_ stays null
  // and the second row stands alone.
  if (offers(offered, Action::approve) || offers(offered, Action::enter)) {
    primary_ =
        actionButton(offers(offered, Action::approve) ? Action::approve : Action::enter, true);
    primary_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    block->addWidget(primary_);
  }
  QHBoxLayout* second = row(8);
  // This list sets the order on screen, whatever the order in `offered`: a resting friend shows
  // wake then letGo, an active one sleep then letGo, and a past one bringBack alone.
  for (const Action action : {Action::wake, Action::sleep, Action::bringBack, Action::letGo}) {
    if (!offers(offered, action)) continue;
    // Of wake and sleep only one is ever offered, and of bring-back and let-go too.
    QAbstractButton* button = actionButton(action, false);
    // With the width hint ignored and equal stretch, the buttons share the row evenly however long
    // their titles are.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    second->addWidget(button, 1);
    secondRow_.push_back(button);
  }
  block->addLayout(second);
  page.addWidget(actionBlock_);
}

// Makes both lines with empty labels; refresh() fills them and decides which one shows.
void FriendDetail::buildStatusLines(QVBoxLayout& page) {
  const AppTheme look = theme();
  const QFont bold = themeFont(look, 12, Weight::bold);
  busyLine_ = new QWidget(body_);
  QHBoxLayout* busyRow = row(6);
  busyLine_->setLayout(busyRow);
  busyRow->addWidget(new BusySpinner(14, busyLine_), 0, Qt::AlignVCenter);
  busyLabel_ = plainLabel({}, bold, ink(look), busyLine_);
  busyRow->addWidget(busyLabel_, 1);
  page.addWidget(busyLine_);

  const QColor danger =
      look == AppTheme::serious ? Colour::srgb(SeriousPalette::troubleHex) : Theme::danger();
  failureLine_ = new QWidget(body_);
  QHBoxLayout* failureRow = row(6);
  failureLine_->setLayout(failureRow);
  failureRow->addWidget(new SymbolMark("exclamationmark.bubble.fill",
                                       QFontMetricsF(bold).height() * 0.85, danger, failureLine_),
                        0, Qt::AlignTop);
  failureLabel_ = wrapping(plainLabel({}, bold, danger, failureLine_));
  failureRow->addWidget(failureLabel_, 1);
  page.addWidget(failureLine_);
}

// Queued, so that the click handler has returned before the model acts; the action may rebuild or
// remove this pane. For that reason the lambda holds copies and the model's pointer, never `this`.
// With the model as context, the call is dropped if the model goes first.
void FriendDetail::run(Action action) {
  const std::string id = friend_.id;
  const bool stripOut = friend_.stripOut;
  AppModel* model = &model_;
  QMetaObject::invokeMethod(
      model,
      [model, id, stripOut, action] {
        switch (action) {
          // Approving is entering the session: the two differ in the button's face, not in what is
          // performed.
          case Action::approve:
          case Action::enter:
            model->perform(SessionAction::enter(), id, false);
            return;
          case Action::wake:
            model->perform(SessionAction::wake(), id, false);
            return;
          case Action::sleep:
            model->perform(SessionAction::sleep(), id, false);
            return;
          case Action::rename:
            Prompts::showRename(*model, id);
            return;
          case Action::strip:
            // Flips the value held at the time of the click, which is the one the link's title was
            // made from.
            model->setStripOut(id, !stripOut);
            return;
          case Action::letGo:
            model->letGoNow(id);
            return;
          case Action::bringBack:
            model->bringBack(id, std::nullopt);
            return;
        }
      },
      Qt::QueuedConnection);
}

// Safe to repeat at any time after a build, as it only sets values on existing widgets and works
// everything out anew from the model and the held friend.
void FriendDetail::refresh() {
  const AppTheme look = theme();
  status_->setText(qt(StateDescription::status(friend_, now_.value_or(model_.now()), look)));
  if (stripLine_) {
    // The strip's own lineup, worked out before the store's and the setting's changes reach here.
    const bool onStrip = findFriend(model_.stripLineup().shown(), friend_.id) != nullptr;
    stripLine_->setText(qt(FriendStatus::line(friend_, onStrip, look, Localizer::current())));
  }
  const bool running = busy();
  // Covers the buttons of the block only. The rename and strip links sit in the header, outside
  // it, and can still be clicked while an action runs.
  actionBlock_->setEnabled(!running);
  busyLine_->setVisible(running);
  if (running) {
    // Waking has wording of its own; any other action under way gets the general phrase.
    const bool waking = model_.store().waking.value().contains(friend_.id);
    busyLabel_->setText(
        qt(waking ? worded(look, "깨우고 있어요…", "재개하고 있어요…") : L10n::tr("하고 있어요…")));
  }
  // An earlier failure is held back while an action runs, so the busy and failure lines never show
  // together. Once the action ends, whatever failure the model then holds for this friend appears.
  const std::optional<std::string> failure = running ? std::nullopt : model_.failure(friend_.id);
  failureLine_->setVisible(failure.has_value());
  if (failure) failureLabel_->setText(qt(*failure));
}

// Only looks on: the event goes on to the base class, so the watched widgets still handle it
// themselves.
bool FriendDetail::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeCharacter();
  return QWidget::eventFilter(watched, event);
}

void FriendDetail::placeCharacter() {
  // The plain look has a tile in the layout and no character to place.
  if (!character_) return;
  // The square may lie within nested layouts, so its corner is mapped to the body, the character's
  // parent. Raising then keeps the character above siblings made after it.
  character_->placeAt(QPointF(picture_->mapTo(body_, QPoint())));
  character_->raise();
}

void FriendDetail::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool plain = theme() == AppTheme::serious;
  painter.fillRect(rect(), plain ? QColor(Qt::white) : Theme::paperDeep());
  // The rule runs down the left edge at full height, over the ground just filled. At 1 or 2 wide
  // it lies within the body's padding, clear of the content.
  const int rule = plain ? 1 : 2;
  painter.fillRect(QRect(0, 0, rule, height()),
                   plain ? Colour::srgb(SeriousPalette::borderHex) : Theme::ink());
}
