/*
 * Shows sample friends through the model and checks when the footer offers its "show all" button,
 * what it counts and what pressing it does. The button depends on both the waiting-only setting
 * and on someone being hidden by it, and confirming the question turns the setting off, which
 * removes the button. The last test places the footer in its band and checks the band's fixed
 * height and drawn colours.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>

#include "BoardFixture.h"
#include "Corvel/BoardFooterBand.h"
#include "Corvel/CorvelFooter.h"
#include "Corvel/PastFriendsFooter.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/PillButton.h"

namespace {

// The id doubles as the name, since these tests tell friends apart only by state and by whether
// they are off the strip.
Friend friendIn(const std::string& id, CorvelState state, bool stripOut = false) {
  return Friend{.id = id, .name = id, .state = std::move(state), .stripOut = stripOut};
}

// Two working friends on the strip, one waiting, and one working friend off the strip.
std::vector<Friend> twoHidden() {
  // In waiting-only mode a and b are hidden and c stays. d is working too, but it is not on the
  // strip to begin with, so the count is 2 and not 3.
  return {friendIn("a", CorvelState::working()), friendIn("b", CorvelState::longRunning()),
          friendIn("c", CorvelState::done()), friendIn("d", CorvelState::working(), true)};
}

TEST(CorvelFooter, ShowsOnlyThePastFriendsButtonWhileTheModeHidesNobody) {
  struct Case {
    std::string name;
    bool waitingOnly;
    std::vector<Friend> friends;
  };
  // Either condition alone is not enough: the first case has friends to hide but the mode is off,
  // the second has the mode on but its only working friend is off the strip.
  const std::vector<Case> cases = {
      {"waiting-only off", false, twoHidden()},
      {"every strip friend waiting",
       true,
       {friendIn("a", CorvelState::done()), friendIn("b", CorvelState::asleep()),
        friendIn("d", CorvelState::working(), true)}},
  };
  for (const Case& c : cases) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.settings().setWaitingOnlyStrip(c.waitingOnly);
    model.store().showSample(c.friends, {});
    CorvelFooter footer(model);
    EXPECT_NE(footer.pastFriends(), nullptr) << c.name;
    EXPECT_EQ(footer.hintButton(), nullptr) << c.name;
  }
}

TEST(CorvelFooter, CountsTheHiddenStripFriendsAndShowsThemAllOnceConfirmed) {
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.settings().setTheme(theme);
    model.settings().setWaitingOnlyStrip(true);
    model.store().showSample(twoHidden(), {});
    QWidget window;
    // The window owns the footer through Qt's parent link. It is declared after the fixture, so
    // both are destroyed before the model they use.
    auto* footer = new CorvelFooter(model, &window);
    window.resize(500, 56);
    const bool plain = theme == AppTheme::serious;
    QAbstractButton* hint = footer->hintButton();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text().toStdString(),
              plain ? "독 위 줄에서 2개 숨김 · 모두 보기" : "2명 숨김 · 모두 보기")
        << "the friend off the strip is not counted";
    EXPECT_EQ(hint->toolTip(), "모두 보기");
    EXPECT_EQ(hint->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << "at its ideal size";
    // The dessert look uses a PillButton and the plain look some other kind of button, so the cast
    // must fail exactly when `plain` is true.
    EXPECT_EQ(plain, qobject_cast<PillButton*>(hint) == nullptr);
    if (!plain) {
      EXPECT_EQ(qobject_cast<PillButton*>(hint)->symbol(), "eye");
    }
    footer->adjustSize();
    keepWidgetPicture(renderOverWhite(*footer, 2),
                      plain ? "corvel-footer-plain" : "corvel-footer-dessert");

    // Cancelling changes nothing.
    fixture.alerts->next.push_back(1);
    // The answer queued above is taken at once, so the question is already over when click()
    // returns. Answer 1 leaves the setting as it was.
    hint->click();
    ASSERT_EQ(fixture.alerts->asked.size(), 1U);
    const Alert& asked = fixture.alerts->asked.back();
    const WaitingFilter::ShowAllPrompt prompt =
        WaitingFilter::showAllPrompt(2, theme, Localizer::current());
    EXPECT_EQ(asked.message, prompt.title);
    EXPECT_EQ(fixture.alerts->parents.back(), &window) << "it holds the footer's window";
    EXPECT_TRUE(model.settings().waitingOnlyStrip());
    EXPECT_FALSE(footer->asking());
    // The button is fetched again from here on, so the test does not rely on the footer keeping
    // the same one.
    ASSERT_NE(footer->hintButton(), nullptr);

    // While the question stands a second press asks nothing more; confirming shows everyone.
    footer->hintButton()->click();
    // No answer is queued this time, so the question stays open until answer() is called below.
    EXPECT_TRUE(footer->asking());
    footer->hintButton()->click();
    // One question was cancelled and one is open. A third would mean that the second press had
    // asked again.
    EXPECT_EQ(fixture.alerts->asked.size(), 2U);
    // Answer 0 confirms: the mode goes off, nobody is hidden any more, and the button disappears.
    fixture.alerts->answer(0);
    EXPECT_FALSE(model.settings().waitingOnlyStrip());
    EXPECT_FALSE(footer->asking());
    EXPECT_EQ(footer->hintButton(), nullptr) << "the button goes with the hidden friends";
  }
}

TEST(BoardFooterBand, IsAWhiteBandFiftySixHighWithARuleOnTopAndTheFooterAtItsStart) {
  useLightLook();
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.settings().setTheme(AppTheme::serious);
  model.settings().setWaitingOnlyStrip(true);
  model.store().showSample(twoHidden(), SampleCorvel::pastFriends(fixture.now, true));
  BoardFooterBand band(model);
  // Asks for a height of 200 on purpose. Equal minimum and maximum heights hold the band at 56.
  band.resize(700, 200);
  settleWidgets();
  EXPECT_EQ(band.height(), 56) << "exactly 56 high";
  EXPECT_EQ(band.minimumHeight(), 56);
  EXPECT_EQ(band.maximumHeight(), 56);
  const QImage image = renderOverWhite(band, 2);
  keepWidgetPicture(image, "board-footer-band");
  // The rule is sampled on the top row. The white is sampled far to the right, away from the
  // footer's buttons at the start.
  EXPECT_TRUE(closeTo(pointColour(image, 350, 0), Colour::srgb(SeriousPalette::lineHex), 1));
  EXPECT_TRUE(closeTo(pointColour(image, 650, 28), Qt::white, 1));
  EXPECT_EQ(band.footer()->x(), 12);
  // QRect takes its centre from the first and last rows, so a band with rows 0 to 55 has its
  // middle at 55 / 2, which is 27 in whole numbers.
  EXPECT_EQ(band.footer()->geometry().center().y(), 27);
  EXPECT_NE(band.footer()->hintButton(), nullptr);
  EXPECT_EQ(band.footer()->pastFriends()->button()->text(), "목록에서 뺀 세션 2개");
}

}  // namespace
