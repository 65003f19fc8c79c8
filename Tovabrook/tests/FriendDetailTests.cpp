/*
 * Drives the friend detail pane over a fixture's model and checks its buttons, words, colours and
 * behaviour in the dessert and serious looks. The static rules for actions, button faces and past
 * friends are tested without a widget; the other tests fill the store, build a pane and read its
 * parts back through accessors. Changes to the model reach the pane by themselves, while a click's
 * work comes later: settleWidgets lets it start and draining the fixture's executor lets it
 * finish.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "Art/CharacterWidget.h"
#include "Art/SeriousTileWidget.h"
#include "BoardFixture.h"
#include "Corvel/DetailLink.h"
#include "Corvel/FriendDetail.h"
#include "Corvel/SelectableText.h"
#include "Friends/FriendStatus.h"
#include "Friends/StateDescription.h"
#include "ModelRegistry.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Prompts/SmallWindow.h"
#include "Session/SessionAction.h"
#include "SmallWindowsClosed.h"
#include "Style/PillButton.h"
#include "Style/PlainToolTip.h"
#include "Style/StateDot.h"
#include "Style/Theme.h"

namespace {

using Action = FriendDetail::Action;

std::string text(const QAbstractButton* button) { return button->text().toStdString(); }

std::vector<std::string> texts(const std::vector<QAbstractButton*>& buttons) {
  std::vector<std::string> out;
  for (const QAbstractButton* button : buttons) out.push_back(text(button));
  return out;
}

// Every record made here has the id "f" until a test changes it; the strip line test sets "s" to
// match its registry entry.
Friend inState(CorvelState state, bool remoteControl = false) {
  return Friend{.id = "f",
                .name = "보리",
                .cwd = "/w",
                .remoteControl = remoteControl,
                .state = std::move(state)};
}

TEST(FriendDetail, OffersWhatALiveOrPastFriendCanDo) {
  struct Case {
    std::string name;
    Friend friendRecord;
    bool past;
    std::vector<Action> expected;
  };
  const auto approval = CorvelState::needsAttention(AttentionKind::approval, "?");
  const auto answer = CorvelState::needsAttention(AttentionKind::answer, "?");
  using A = Action;
  // The third action turns from enter into approve when the friend needs attention, for an
  // approval or an answer, and also has remote control; working with remote control keeps enter.
  // The fourth is wake for asleep, deep sleep and unknown, and sleep for the other living states.
  // The past row reuses the approval with remote control to show that being past overrides the
  // state.
  const std::vector<Case> cases = {
      {"an approval with remote control",
       inState(approval, true),
       false,
       {A::rename, A::strip, A::approve, A::sleep, A::letGo}},
      {"an answer with remote control",
       inState(answer, true),
       false,
       {A::rename, A::strip, A::approve, A::sleep, A::letGo}},
      {"an approval without it",
       inState(approval),
       false,
       {A::rename, A::strip, A::enter, A::sleep, A::letGo}},
      {"asleep",
       inState(CorvelState::asleep()),
       false,
       {A::rename, A::strip, A::enter, A::wake, A::letGo}},
      {"deep sleep",
       inState(CorvelState::deepSleep()),
       false,
       {A::rename, A::strip, A::enter, A::wake, A::letGo}},
      {"unknown",
       inState(CorvelState::unknown()),
       false,
       {A::rename, A::strip, A::enter, A::wake, A::letGo}},
      {"done",
       inState(CorvelState::done()),
       false,
       {A::rename, A::strip, A::enter, A::sleep, A::letGo}},
      {"drowsy",
       inState(CorvelState::drowsy()),
       false,
       {A::rename, A::strip, A::enter, A::sleep, A::letGo}},
      {"working",
       inState(CorvelState::working(), true),
       false,
       {A::rename, A::strip, A::enter, A::sleep, A::letGo}},
      {"past", inState(approval, true), true, {A::rename, A::bringBack}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FriendDetail::actions(c.friendRecord, c.past), c.expected) << c.name;
  Friend letGo = inState(CorvelState::asleep());
  EXPECT_FALSE(FriendDetail::isPast(letGo));
  letGo.hiddenAt = Instant(5);
  EXPECT_TRUE(FriendDetail::isPast(letGo));
}

TEST(FriendDetail, WordsEachButtonInTheLooksVoiceWithItsSymbol) {
  struct Case {
    Action action;
    // Matters for the strip rows, where true means the friend is off the strip and the button
    // offers to put it back; the other rows pass false.
    bool stripOut;
    FriendDetail::ButtonFace dessert;
    FriendDetail::ButtonFace plain;
  };
  const std::vector<Case> cases = {
      {Action::approve,
       false,
       {"승인하러 가기", "hand.raised.fill"},
       {"승인하러 가기", "hand.raised.fill"}},
      {Action::enter,
       false,
       {"들어가기", "arrow.right.circle.fill"},
       {"열기", "arrow.right.circle.fill"}},
      {Action::wake, false, {"깨우기", "sun.max.fill"}, {"재개", "play.circle"}},
      {Action::sleep, false, {"재우기", "moon.zzz.fill"}, {"중지", "stop.circle"}},
      {Action::rename, false, {"이름 바꾸기…", "pencil"}, {"이름 바꾸기…", "pencil"}},
      {Action::strip,
       false,
       {"줄에서 빼기", "rectangle.badge.minus"},
       {"줄에서 빼기", "rectangle.badge.minus"}},
      {Action::strip,
       true,
       {"줄에 넣기", "rectangle.badge.plus"},
       {"줄에 넣기", "rectangle.badge.plus"}},
      {Action::letGo, false, {"보내 주기", "hand.wave.fill"}, {"목록에서 빼기", "minus.circle"}},
      {Action::bringBack,
       false,
       {"코르벨로 데려오기", "house.fill"},
       {"보드로 되돌리기", "arrow.uturn.backward"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FriendDetail::face(c.action, AppTheme::dessert, c.stripOut), c.dessert)
        << c.dessert.title;
    EXPECT_EQ(FriendDetail::face(c.action, AppTheme::serious, c.stripOut), c.plain)
        << c.plain.title;
  }
  EXPECT_EQ(FriendDetail::stripButtonTitle(true, AppTheme::serious), "줄에 넣기");
  EXPECT_EQ(FriendDetail::stripButtonTitle(false, AppTheme::dessert), "줄에서 빼기");
}

// The pane at the detail's width, shown over the model of a fixture.
struct Pane {
  // Without a time the pane follows the model's clock; with one its status is held there. The pane
  // works on the fixture's model, so the fixture must outlive it: the tests declare the fixture
  // first, which destroys it last. Settling at the end finishes the layout for the fixed size
  // before widths and colours are read.
  explicit Pane(ModelFixture& fixture, Friend shown, std::optional<Instant> now = std::nullopt)
      : detail(fixture.model(), std::move(shown), now) {
    detail.resize(300, 720);
    settleWidgets();
  }

  // Settles again because a test may have changed the model since the pane was built. The image is
  // both kept under the name and returned for colour checks.
  QImage picture(const std::string& name) {
    settleWidgets();
    const QImage image = renderOverWhite(detail, 2);
    keepWidgetPicture(image, name);
    return image;
  }

  FriendDetail detail;
};

const Friend& sample(const ModelFixture& fixture, const std::string& id) {
  // The found record is dereferenced at once, so the id must already be in the store: call
  // showSample first. The const_cast lets model() be called through a const fixture.
  return *findFriend(const_cast<ModelFixture&>(fixture).model().store().friends.value(), id);
}

TEST(FriendDetail, ShowsTheApprovalSampleAt300InBothLooks) {
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.settings().setTheme(theme);
    model.store().showSample(boardSamples(fixture.now), {});
    Pane pane(fixture, sample(fixture, "sample-approval"), fixture.now);
    const bool plain = theme == AppTheme::serious;
    const QImage image = pane.picture(plain ? "friend-detail-plain" : "friend-detail-dessert");
    FriendDetail& detail = pane.detail;

    EXPECT_TRUE(closeTo(pointColour(image, 0, 300),
                        plain ? Colour::srgb(SeriousPalette::borderHex) : Theme::ink(), 2))
        << "the leading rule";
    // The ground is sampled at x = 1 in the serious look but at x = 2 in the dessert look, which
    // leaves room for a wider leading rule there.
    EXPECT_TRUE(closeTo(pointColour(image, plain ? 1 : 2, 300),
                        plain ? QColor(Qt::white) : Theme::paperDeep(), 2))
        << "the ground just past it";
    EXPECT_TRUE(
        closeTo(pointColour(image, 290, 700), plain ? QColor(Qt::white) : Theme::paperDeep(), 1));
    ASSERT_NE(detail.primaryButton(), nullptr);
    EXPECT_EQ(text(detail.primaryButton()), "승인하러 가기");
    EXPECT_EQ(detail.primaryButton()->width(), 300 - 32) << "the full width";
    EXPECT_EQ(texts(detail.secondRow()), plain ? (std::vector<std::string>{"중지", "목록에서 빼기"})
                                               : (std::vector<std::string>{"재우기", "보내 주기"}));
    EXPECT_EQ(detail.secondRow()[0]->width(), detail.secondRow()[1]->width());
    // Comparing plain with a null check covers both looks in one line: the pill button must be
    // there in dessert and absent in serious. The next two lines do the same for the tile and the
    // character.
    EXPECT_EQ(plain, qobject_cast<PillButton*>(detail.primaryButton()) == nullptr);
    EXPECT_EQ(plain, qobject_cast<SeriousTileWidget*>(detail.picture()) != nullptr);
    EXPECT_EQ(plain, detail.findChild<CharacterWidget*>() == nullptr);
    EXPECT_EQ(detail.nameText()->shown(), "api-server");
    EXPECT_EQ(detail.statusLabel()->text().toStdString(),
              StateDescription::status(sample(fixture, "sample-approval"), fixture.now, theme));
    ASSERT_NE(detail.stripLine(), nullptr);
    EXPECT_EQ(detail.stateText()->shown().toStdString(),
              StateDescription::text(sample(fixture, "sample-approval"), theme));
    EXPECT_EQ(detail.folderText()->shown(), "~/code/api-server");
    EXPECT_EQ(detail.folderText()->toolTip(), plainToolTip("~/code/api-server"));
    EXPECT_EQ(detail.originLabel()->text().toStdString(),
              StateDescription::origin(sample(fixture, "sample-approval")));
    EXPECT_EQ(detail.originLabel()->palette().color(QPalette::WindowText),
              FriendDetail::secondary(theme));
    // rgb() leaves out the alpha, so colour and strength are checked apart: the dessert secondary
    // is the ink colour at 0.7, the serious one its own opaque colour.
    EXPECT_EQ(FriendDetail::secondary(theme).rgb(),
              plain ? Colour::srgb(SeriousPalette::secondaryHex).rgb() : Theme::ink().rgb());
    EXPECT_NEAR(FriendDetail::secondary(theme).alphaF(), plain ? 1 : 0.7, 0.01);
    EXPECT_EQ(text(detail.renameLink()), "이름 바꾸기…");
    EXPECT_EQ(detail.renameLink()->symbol(), "pencil");
    ASSERT_NE(detail.stripLink(), nullptr);
    EXPECT_EQ(detail.stripLink()->symbol(), "rectangle.badge.minus");
    EXPECT_EQ(detail.stripLink()->colour(),
              plain ? Colour::srgb(SeriousPalette::linkHex) : Theme::accent());
    EXPECT_EQ(detail.dot()->ring(), plain ? StateDot::Ring::none : StateDot::Ring::ink);
    EXPECT_EQ(detail.keeperLine() != nullptr, !plain) << "the dessert look's keeper line";
    if (!plain) {
      EXPECT_EQ(detail.keeperLine()->text(), "푸링이 맡고 있어요");
    }
    EXPECT_TRUE(detail.busyLine()->isHidden());
    EXPECT_TRUE(detail.failureLine()->isHidden());
  }
}

TEST(FriendDetail, APastFriendCanOnlyBeRenamedAndBroughtBack) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    // A friend counts as past for either of two reasons, a let-go time in its record or a place in
    // the store's past list, and the pane must offer the same for both.
    for (const bool byRecord : {true, false}) {
      ModelFixture fixture;
      AppModel& model = fixture.model();
      model.settings().setTheme(theme);
      std::vector<Friend> past = SampleCorvel::pastFriends(fixture.now, true);
      Friend shown = past.front();
      // Only the store's list says so when the record handed in has no let-go time.
      if (!byRecord) shown.hiddenAt.reset();
      model.store().showSample({}, past);
      Pane pane(fixture, shown);
      const bool plain = theme == AppTheme::serious;
      pane.picture(std::string("friend-detail-past") + (plain ? "-plain" : "-dessert") +
                   (byRecord ? "" : "-by-list"));
      FriendDetail& detail = pane.detail;
      EXPECT_TRUE(detail.past());
      // These accessors return null for a past friend, so code that uses them must check first.
      // Bringing back stands alone in the second row and does not become the primary button.
      EXPECT_EQ(detail.stripLine(), nullptr);
      EXPECT_EQ(detail.stripLink(), nullptr);
      EXPECT_EQ(detail.primaryButton(), nullptr);
      EXPECT_EQ(texts(detail.secondRow()),
                std::vector<std::string>{plain ? "보드로 되돌리기" : "코르벨로 데려오기"});
      EXPECT_EQ(text(detail.renameLink()), "이름 바꾸기…");
    }
  }
}

TEST(FriendDetail, AFriendWithoutAFolderSaysSoWithNoTooltip) {
  ModelFixture fixture;
  Friend shown = inState(CorvelState::done());
  shown.cwd.clear();
  fixture.model().store().showSample({shown}, {});
  Pane pane(fixture, shown);
  EXPECT_EQ(pane.detail.folderText()->shown(), "폴더를 몰라요");
  EXPECT_EQ(pane.detail.folderText()->toolTip(), QString());
}

TEST(FriendDetail, ALongFolderKeepsBothEndsInThreeLines) {
  ModelFixture fixture;
  Friend shown = inState(CorvelState::done());
  // 14 + 300 + 8 = 322 characters, too many for three lines at this width. The cut must fall in
  // the middle, so that the start and the last folder stay readable.
  shown.cwd = "/home/someone/" + std::string(300, 'a') + "/the-end";
  fixture.model().store().showSample({shown}, {});
  Pane pane(fixture, shown);
  pane.picture("friend-detail-long-folder");
  SelectableText* folder = pane.detail.folderText();
  EXPECT_TRUE(folder->shown().startsWith("/home/someone/"));
  EXPECT_TRUE(folder->shown().endsWith("/the-end"));
  EXPECT_TRUE(folder->shown().contains(QChar(0x2026)));
  EXPECT_EQ(SelectableText::lineCount(folder->shown(), folder->font(), folder->viewport()->width()),
            3);
  // shown() is the shortened form while text() keeps the whole path; code that needs the real
  // folder must take the latter.
  EXPECT_EQ(folder->text().toStdString(), shown.cwd);
}

TEST(FriendDetail, WhileBusyTheBlockRestsAndTheLineSaysWhatRunsWithTheLinksStillUsable) {
  struct Case {
    AppTheme theme;
    bool waking;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {AppTheme::dessert, true, "깨우고 있어요…"},
      {AppTheme::serious, true, "재개하고 있어요…"},
      {AppTheme::dessert, false, "하고 있어요…"},
      {AppTheme::serious, false, "하고 있어요…"},
  };
  for (const Case& c : cases) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.settings().setTheme(c.theme);
    model.store().showSample(boardSamples(fixture.now), {});
    Pane pane(fixture, sample(fixture, "sample-asleep"));
    // A failure of an earlier try, which the busy line hides.
    model.perform(SessionAction::enter(), "sample-asleep", false);
    fixture.executor.drain();
    ASSERT_TRUE(model.failure("sample-asleep")) << "the sample is in no registry";
    EXPECT_FALSE(pane.detail.failureLine()->isHidden());
    // There are two ways to be busy, with different words. An id in the store's waking set gives
    // the waking line; a wake action begun here gives the general line, although it too is a wake.
    // That action is left undrained on purpose, as draining would finish it before the checks.
    if (c.waking)
      model.store().waking.set({"sample-asleep"});
    else
      model.perform(SessionAction::wake(), "sample-asleep", false);
    ASSERT_TRUE(model.isBusy("sample-asleep"));
    pane.picture("friend-detail-busy");
    FriendDetail& detail = pane.detail;
    EXPECT_FALSE(detail.busyLine()->isHidden());
    EXPECT_EQ(detail.busyLabel()->text().toStdString(), c.expected);
    EXPECT_TRUE(detail.failureLine()->isHidden());
    // In Qt a disabled parent disables its children, so resting the block also rests the buttons
    // inside it. The rename and strip links stay enabled, which shows that they lie outside the
    // block.
    EXPECT_FALSE(detail.actionBlock()->isEnabled());
    EXPECT_FALSE(detail.primaryButton()->isEnabled());
    EXPECT_TRUE(detail.renameLink()->isEnabled());
    EXPECT_TRUE(detail.stripLink()->isEnabled());
  }
}

TEST(FriendDetail, AFailureShowsInTheLooksDangerColourOnceNothingRuns) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.settings().setTheme(AppTheme::serious);
  model.store().showSample(boardSamples(fixture.now), {});
  Pane pane(fixture, sample(fixture, "sample-drowsy"));
  // The click passes through three stages: nothing is busy straight after it, settling starts the
  // work, and draining the executor finishes it with a failure.
  pane.detail.primaryButton()->click();
  EXPECT_FALSE(model.isBusy("sample-drowsy")) << "the click's work runs after it";
  settleWidgets();
  EXPECT_TRUE(model.isBusy("sample-drowsy"));
  fixture.executor.drain();
  const std::optional<std::string> failure = model.failure("sample-drowsy");
  ASSERT_TRUE(failure);
  const QImage image = pane.picture("friend-detail-failure");
  EXPECT_FALSE(pane.detail.failureLine()->isHidden());
  EXPECT_EQ(pane.detail.failureLabel()->text().toStdString(), *failure);
  EXPECT_EQ(pane.detail.failureLabel()->palette().color(QPalette::WindowText),
            Colour::srgb(SeriousPalette::troubleHex));
  EXPECT_TRUE(pane.detail.actionBlock()->isEnabled());
}

TEST(FriendDetail, AGivenTimeHoldsTheStatusAndWithoutOneItFollowsTheModelsClock) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Friend shown = inState(CorvelState::working());
  shown.stateSince = fixture.now - 30;
  model.store().showSample({shown}, {});
  // Both panes share one model and one record and differ in the given time alone, so a later
  // difference between them comes from the clock.
  Pane frozen(fixture, shown, fixture.now);
  Pane following(fixture, shown);
  const QString before = frozen.detail.statusLabel()->text();
  EXPECT_EQ(following.detail.statusLabel()->text(), before);
  // The clock moves on before the store is filled again, and the labels are then read without
  // settling, so the following pane must have brought its status up to date by the time showSample
  // returns.
  fixture.now = fixture.now + 7200;
  model.store().showSample({shown, inState(CorvelState::done())}, {});
  EXPECT_EQ(frozen.detail.statusLabel()->text(), before);
  EXPECT_NE(following.detail.statusLabel()->text(), before);
  EXPECT_EQ(following.detail.statusLabel()->text().toStdString(),
            StateDescription::status(shown, fixture.now, AppTheme::dessert));
}

TEST(FriendDetail, TheStripLineFollowsTheStripAndTheLinksAct) {
  ModelFixture fixture;
  // The registry holds a session with the friend's id "s", so the strip link's click has a session
  // to act on. The samples used in other tests are in no registry, which is why their actions
  // fail.
  writeRegistry(fixture, {endedSession("s", "보리", fixture.now)});
  AppModel& model = fixture.model();
  SmallWindowsClosed cleanup;
  Friend shown = inState(CorvelState::working());
  shown.id = "s";
  model.store().showSample({shown}, {});
  Pane pane(fixture, shown);
  const Localizer& localizer = Localizer::current();
  EXPECT_EQ(pane.detail.stripLine()->text().toStdString(),
            FriendStatus::line(shown, true, AppTheme::dessert, localizer));
  // The line is read straight after the setting changes, with no settling between, so the pane
  // must react at once.
  model.settings().setWaitingOnlyStrip(true);
  EXPECT_EQ(pane.detail.stripLine()->text().toStdString(),
            FriendStatus::line(shown, false, AppTheme::dessert, localizer))
      << "a working friend is off a waiting-only strip";

  pane.detail.stripLink()->click();
  settleWidgets();
  ASSERT_TRUE(model.toast());
  EXPECT_EQ(model.toast()->kind, ToastKind::stripOut);
  const std::size_t before = Prompts::open().size();
  pane.detail.renameLink()->click();
  settleWidgets();
  EXPECT_EQ(Prompts::open().size(), before + 1) << "the rename window";
}

TEST(FriendDetail, OutsideTextShowsAsItIsNeverAsMarkup) {
  ModelFixture fixture;
  Friend shown = inState(CorvelState::trouble("<i>boom</i>"));
  shown.name = "<b>x</b> & y";
  shown.cwd = "/w/<u>a</u>";
  fixture.model().store().showSample({shown}, {});
  Pane pane(fixture, shown);
  pane.picture("friend-detail-markup");
  EXPECT_EQ(pane.detail.nameText()->shown(), "<b>x</b> & y");
  // toPlainText gives what the document really holds: parsed as HTML, the name would come out
  // without its tags.
  EXPECT_EQ(pane.detail.nameText()->toPlainText(), "<b>x</b> & y");
  EXPECT_EQ(pane.detail.folderText()->toolTip(), plainToolTip("/w/<u>a</u>"));
  EXPECT_TRUE(pane.detail.stateText()->shown().contains("<i>boom</i>"));
  // By default QLabel guesses whether its text is rich, so a label not set to PlainText could turn
  // tags from outside into formatting. Walking over all child labels also covers ones added to the
  // pane later.
  for (const QLabel* label : pane.detail.findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

TEST(FriendDetail, FollowsTheLook) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(boardSamples(fixture.now), {});
  Pane pane(fixture, sample(fixture, "sample-answer"));
  EXPECT_EQ(text(pane.detail.primaryButton()), "들어가기");
  // The pane was built in the dessert look and must rebuild itself on this change. The primary
  // button is asked for again afterwards, since a pointer kept from before may no longer be the
  // one shown.
  model.settings().setTheme(AppTheme::serious);
  EXPECT_EQ(text(pane.detail.primaryButton()), "열기");
  EXPECT_EQ(pane.detail.keeperLine(), nullptr);
  EXPECT_NE(qobject_cast<QPushButton*>(pane.detail.primaryButton()), nullptr);
}

}  // namespace
