/*
 * Checks the card that stands in for an empty list, from the choice of its kind to its words, its
 * drawing and its button. kindFor picks a kind from the visibility settings, the live friends and
 * the hidden count, or none when there is something to show. Title, hint and button then follow
 * from that kind and the theme. The same choice is tested on plain values and through a model,
 * whose store and settings feed it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "BoardFixture.h"
#include "Corvel/EmptyCorvel.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/PillButton.h"
#include "Style/Theme.h"

namespace {

using Kind = EmptyCorvel::Kind;

SessionVisibility showing(bool claude, bool codex) {
  return SessionVisibility{.showClaudeSessions = claude, .showCodexSessions = codex};
}

TEST(EmptyCorvel, ChoosesTheCardByVisibilityThenLiveFriendsThenWhatIsHidden) {
  struct Case {
    std::string name;
    SessionVisibility visibility;
    bool noLiveFriends;
    std::int64_t screened;
    std::optional<Kind> expected;
  };
  // The rows fix the order of precedence. Both providers off wins even with live sessions; next, a
  // live friend means no card, even with 7 hidden; only then does a hidden count above 0 choose
  // screened over noFriends.
  const std::vector<Case> cases = {
      {"both providers off, even with sessions", showing(false, false), false, 0,
       Kind::nothingShown()},
      {"both off and all hidden", showing(false, false), true, 4, Kind::nothingShown()},
      {"three hidden by folder", showing(true, true), true, 3, Kind::screened(3)},
      {"nothing at all", showing(true, false), true, 0, Kind::noFriends()},
      {"live friends, whatever is hidden", showing(false, true), false, 7, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EmptyCorvel::kindFor(c.visibility, c.noLiveFriends, c.screened), c.expected)
        << c.name;
}

TEST(EmptyCorvel, PastFriendsAloneLeaveTheWindowQuiet) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample({}, SampleCorvel::pastFriends(fixture.now, true));
  // The sample holds past friends only, and these do not count as live, so the card still appears.
  EXPECT_EQ(EmptyCorvel::kindFor(model), Kind::noFriends());
  model.store().screenedCount.set(2);
  EXPECT_EQ(EmptyCorvel::kindFor(model), Kind::screened(2));
  model.store().showSample(boardSamples(fixture.now), {});
  // One set of live samples is enough to remove the card, whatever was hidden before.
  EXPECT_EQ(EmptyCorvel::kindFor(model), std::nullopt);
  model.settings().setShowClaudeSessions(false);
  model.settings().setShowCodexSessions(false);
  EXPECT_EQ(EmptyCorvel::kindFor(model), Kind::nothingShown());
}

TEST(EmptyCorvel, WordsEachCardInEachLook) {
  const Localizer& korean = Localizer::korean();
  struct Case {
    Kind kind;
    AppTheme theme;
    std::string title;
    std::optional<std::string> hint;
  };
  // Only noFriends changes its wording with the look, and only it has a hint. The count inside
  // screened(3) appears in the title, so the kind must carry its number with it.
  const std::vector<Case> cases = {
      {Kind::screened(3), AppTheme::dessert, "보이는 세션에서 3개 숨김", std::nullopt},
      {Kind::screened(3), AppTheme::serious, "보이는 세션에서 3개 숨김", std::nullopt},
      {Kind::nothingShown(), AppTheme::dessert, "보이는 세션이 없어요", std::nullopt},
      {Kind::nothingShown(), AppTheme::serious, "보이는 세션이 없어요", std::nullopt},
      {Kind::noFriends(), AppTheme::dessert, "코르벨이 조용해요",
       "Claude Code나 Codex 세션을 열면 독 위와 이 창에 친구가 찾아와요"},
      {Kind::noFriends(), AppTheme::serious, "세션이 없어요",
       "Claude Code나 Codex 세션을 열면 독 위와 여기에 나타나요"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EmptyCorvel::title(c.kind, c.theme, korean), c.title);
    EXPECT_EQ(EmptyCorvel::hint(c.kind, c.theme, korean), c.hint) << c.title;
  }
}

// One card to draw; picture is both the name its image is kept under and the label on a failed
// check.
struct Drawn {
  std::string picture;
  Kind kind;
  AppTheme theme;
};

TEST(EmptyCorvel, EachCardShowsEitherItsHintOrTheSettingsButtonOnItsGround) {
  useLightLook();
  const std::vector<Drawn> drawn = {
      {"empty-screened-dessert", Kind::screened(3), AppTheme::dessert},
      {"empty-nothing-shown-plain", Kind::nothingShown(), AppTheme::serious},
      {"empty-no-friends-dessert", Kind::noFriends(), AppTheme::dessert},
      {"empty-no-friends-plain", Kind::noFriends(), AppTheme::serious},
      {"empty-screened-plain", Kind::screened(3), AppTheme::serious},
  };
  for (const Drawn& d : drawn) {
    ModelFixture fixture;
    EmptyCorvel card(d.theme, d.kind, fixture.model());
    // The card is never shown, so it needs its size set here before it is drawn.
    card.adjustSize();
    const QImage image = renderOverWhite(card, 2);
    keepWidgetPicture(image, d.picture);
    const bool plain = d.theme == AppTheme::serious;
    // A card has either a hint or a settings button: the hint tells how to get a session, and the
    // other kinds point to the settings.
    const bool hinted = d.kind == Kind::noFriends();
    EXPECT_EQ(card.hintLabel() != nullptr, hinted) << d.picture;
    EXPECT_EQ(card.settingsButton() != nullptr, !hinted) << d.picture;
    EXPECT_EQ(card.titleLabel()->text().toStdString(),
              EmptyCorvel::title(d.kind, d.theme, Localizer::current()));
    // The ground inside the border, and the border itself along the left edge's middle.
    const double middle = card.height() / 2.0;
    // At 4 or 6 points in, the sample is past the border but still within the left padding of 18
    // or 22, so no text can colour it. Half the height keeps it away from the corners.
    EXPECT_TRUE(closeTo(pointColour(image, plain ? 4 : 6, middle),
                        plain ? QColor(Qt::white) : Theme::paper(), 2))
        << d.picture;
    EXPECT_TRUE(closeTo(pointColour(image, 0, middle),
                        plain ? Colour::srgb(SeriousPalette::borderHex) : Theme::ink(), 8))
        << d.picture;
    const QMargins padding = card.layout()->contentsMargins();
    EXPECT_EQ(padding, plain ? QMargins(18, 12, 18, 12) : QMargins(22, 16, 22, 16));
    if (!hinted) {
      EXPECT_EQ(card.settingsButton()->text(), "설정 열기");
      // The plain look must use some other button class and the dessert look a PillButton, so the
      // cast yields null exactly when plain is true.
      EXPECT_EQ(plain, qobject_cast<PillButton*>(card.settingsButton()) == nullptr);
    }
  }
}

TEST(EmptyCorvel, TheSettingsButtonOpensTheSessionsPane) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  AppWindows::Makers& makers = fixture.appWindows().makers;
  // A bare label takes the place of the settings view, so the test needs only the window that
  // holds it.
  makers.settingsView = [](AppModel&) { return std::make_unique<QLabel>("settings"); };
  EmptyCorvel card(AppTheme::serious, Kind::nothingShown(), model);
  // click() runs the button's handlers before it returns, so both results can be checked without
  // an event loop.
  card.settingsButton()->click();
  EXPECT_EQ(model.settingsPane(), SettingsPane::sessions);
  EXPECT_NE(fixture.appWindows().settings(), nullptr);
}

}  // namespace
