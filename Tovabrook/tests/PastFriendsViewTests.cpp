/*
 * Checks the list of past friends, from the choice of provider to the drawn cards. Most tests
 * build the view over a model fixture, put friends straight into the store and read the widgets
 * back, relying on the view to follow each change. The test that brings a friend back starts from
 * the session registry instead and refreshes the store from it, and the last one goes through the
 * app's own window. Layout and queued work are not immediate, so events are processed or the
 * executor drained before results that depend on them are read.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include "Corvel/PastFriendRow.h"
#include "Corvel/PastFriendsView.h"
#include "L10n/L10n.h"
#include "ModelFixture.h"
#include "ModelRegistry.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Samples/SampleCorvel.h"
#include "Store/LetGo.h"
#include "Style/ElidedLabel.h"
#include "Style/SegmentedPicker.h"
#include "Style/Theme.h"
#include "WidgetPictures.h"
#include "Windows/AppWindows.h"

namespace {

using Provider = SessionProvider;

// Makes a sleeping friend. Only a Codex id is turned into a key; the folder keeps the id as given,
// so a test can tell a row by its path. Without a time in hiddenAt the friend has no moment of
// being let go.
Friend past(const std::string& id, Provider provider, std::optional<Instant> hiddenAt = {},
            const std::string& name = "보리") {
  Friend one;
  one.id = provider == Provider::codex ? codexKey(id) : id;
  one.name = name;
  one.cwd = "/Users/me/work/" + id;
  one.character = {CharacterID::macaron, 1};
  one.state = CorvelState::asleep();
  one.hiddenAt = hiddenAt;
  one.provider = provider;
  return one;
}

// The view over a model whose store the test fills.
struct ViewFixture {
  // Declared before the view so that it is destroyed after it: the view works on this model to its
  // end.
  ModelFixture base;
  int closes = 0;
  std::unique_ptr<PastFriendsView> view;

  explicit ViewFixture(AppTheme theme = AppTheme::dessert,
                       const std::vector<SessionEntry>& registry = {}) {
    // The registry and the theme are set before the view is built, so it starts out in the wanted
    // look.
    writeRegistry(base, registry);
    base.model().settings().setTheme(theme);
    view = std::make_unique<PastFriendsView>(base.model(), [this] { ++closes; });
    // Qt reports a child as visible only when its parents are shown, so the isVisible checks need
    // this.
    view->show();
  }

  AppModel& model() { return base.model(); }
  void setPast(std::vector<Friend> friends) { model().store().pastFriends.set(std::move(friends)); }
  std::vector<std::string> shownNames() const {
    std::vector<std::string> names;
    // Reads the rows themselves rather than the store, so the names come in the order shown.
    for (const PastFriendRow* row : view->rows()) names.push_back(row->past().name);
    return names;
  }
};

TEST(PastFriendsView, ShowsTheChoiceElseClaudeWithFriendsElseCodexWithFriendsElseClaude) {
  struct Case {
    std::optional<Provider> choice;
    std::vector<Provider> past;
    Provider shown;
  };
  // With no choice, Claude wins as soon as it has a friend, even when a Codex friend comes first
  // in the list. An explicit choice wins over the data, so Codex stays shown with no friends at
  // all.
  for (const Case& c : {Case{std::nullopt, {}, Provider::claude},
                        Case{std::nullopt, {Provider::codex}, Provider::codex},
                        Case{std::nullopt, {Provider::codex, Provider::claude}, Provider::claude},
                        Case{Provider::claude, {Provider::codex}, Provider::claude},
                        Case{Provider::codex, {}, Provider::codex}}) {
    std::vector<Friend> friends;
    for (const Provider provider : c.past)
      friends.push_back(past(std::to_string(friends.size()), provider));
    EXPECT_EQ(PastFriendsView::shownProvider(c.choice, friends), c.shown);
  }
  const std::vector<Friend> mixed{past("a", Provider::claude), past("b", Provider::codex),
                                  past("c", Provider::claude)};
  // The filter keeps the given order: of a, b and c, the Claude friends a and c remain.
  EXPECT_EQ(PastFriendsView::friends(mixed, Provider::claude),
            (std::vector<Friend>{mixed[0], mixed[2]}));
}

TEST(PastFriendsView, WithoutPastFriendsClaudeIsShownWithBothCountsAndTheEmptyText) {
  struct Case {
    AppTheme theme;
    const char* title;
    const char* subtitle;
    const char* empty;
  };
  for (const Case& c :
       {Case{AppTheme::dessert, "지난 친구들", "보내 준 친구와 오래 잠든 친구예요.",
             "아직 지난 친구가 없어요"},
        Case{AppTheme::serious, "목록에서 뺀 세션", "목록에서 뺐거나 오래 전에 종료된 세션이에요.",
             "목록에서 뺀 세션이 없어요"}}) {
    ViewFixture fixture(c.theme);
    const PastFriendsView& view = *fixture.view;
    EXPECT_EQ(view.width(), 460);
    EXPECT_EQ(view.title()->text().toStdString(), c.title);
    EXPECT_EQ(view.subtitle()->text().toStdString(), c.subtitle);
    EXPECT_EQ(view.shownProvider(), Provider::claude);
    EXPECT_EQ(view.segments()->current(), 0);
    EXPECT_EQ(view.segments()->option(0)->text(), "Claude (0)");
    EXPECT_EQ(view.segments()->option(1)->text(), "Codex (0)");
    EXPECT_TRUE(view.emptyText()->isVisible());
    EXPECT_EQ(view.emptyText()->text().toStdString(), c.empty);
    // The empty text keeps a height of at least 120, so the view does not collapse when there is
    // no list.
    EXPECT_GE(view.emptyText()->height(), 120);
    EXPECT_FALSE(view.list()->isVisible());
    EXPECT_FALSE(view.footnote()->isVisible());
  }
}

// Without a choice the view follows the data; a choice stays, even on an empty list.
TEST(PastFriendsView, FollowsTheDataUntilTheUserChooses) {
  ViewFixture fixture;
  fixture.setPast({past("a", Provider::codex), past("b", Provider::claude, {}, "콩")});
  EXPECT_EQ(fixture.view->shownProvider(), Provider::claude);
  EXPECT_EQ(fixture.shownNames(), std::vector<std::string>{"콩"});
  EXPECT_EQ(fixture.view->segments()->option(0)->text(), "Claude (1)");
  EXPECT_EQ(fixture.view->segments()->option(1)->text(), "Codex (1)");
  // With the only Claude friend gone and nothing chosen yet, the view moves to Codex and the
  // segment moves with it.
  fixture.setPast({past("a", Provider::codex)});
  EXPECT_EQ(fixture.view->shownProvider(), Provider::codex) << "the last Claude friend came back";
  EXPECT_EQ(fixture.view->segments()->current(), 1);
  EXPECT_EQ(fixture.shownNames(), std::vector<std::string>{"보리"});

  // The click records a choice. From here new data changes the counts but no longer the provider,
  // although Claude's list is empty.
  fixture.view->segments()->option(0)->click();
  EXPECT_EQ(fixture.view->shownProvider(), Provider::claude);
  fixture.setPast({past("a", Provider::codex), past("c", Provider::codex)});
  EXPECT_EQ(fixture.view->shownProvider(), Provider::claude);
  EXPECT_TRUE(fixture.view->emptyText()->isVisible());
  EXPECT_EQ(fixture.view->segments()->option(1)->text(), "Codex (2)");
}

TEST(PastFriendsView, ListsTheProvidersFriendsInStoreOrderBetween160And360High) {
  ViewFixture fixture;
  // The Codex friend sits between the two Claude ones, so this shows both that it is left out and
  // that the order of the others holds.
  fixture.setPast({past("a", Provider::claude, {}, "하나"), past("x", Provider::codex),
                   past("b", Provider::claude, {}, "둘")});
  EXPECT_EQ(fixture.shownNames(), (std::vector<std::string>{"하나", "둘"}));
  EXPECT_TRUE(fixture.view->list()->isVisible());
  EXPECT_FALSE(fixture.view->emptyText()->isVisible());
  // Two rows need less than the minimum, so the list stands at its lower limit.
  EXPECT_EQ(fixture.view->list()->height(), 160);
  std::vector<Friend> many;
  for (int i = 0; i < 20; ++i) many.push_back(past(std::to_string(i), Provider::claude));
  fixture.setPast(many);
  EXPECT_EQ(fixture.view->rows().size(), 20U);
  // Twenty rows would need more than the maximum; the list stops growing there, and all the rows
  // still exist.
  EXPECT_EQ(fixture.view->list()->height(), 360);
  // The new rows get their positions only when the pending layout events run, and the gap below is
  // measured from those positions.
  QApplication::processEvents();
  const PastFriendRow& first = *fixture.view->rows()[0];
  const PastFriendRow& second = *fixture.view->rows()[1];
  // QRect::bottom() is the last row of points inside the rectangle, hence the extra 1: a first row
  // ending at 59 and a second starting at 68 are 68 - 59 - 1 = 8 apart.
  EXPECT_EQ(second.y() - first.geometry().bottom() - 1, 8);
}

TEST(PastFriendsView, TheFootnoteCountsTheScreenedPastFriendsUnderEitherProvider) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    ViewFixture fixture(theme);
    // There are no past friends in the list itself, so the footnote must depend on this count
    // alone.
    fixture.model().store().screenedPastCount.set(3);
    const std::string expected =
        theme == AppTheme::dessert
            ? L10n::trn("꺼 둔 폴더에 지난 친구가 %ld명 더 있어요.", 3)
            : L10n::trnc("serious", "꺼 둔 폴더에 뺀 세션이 %ld개 더 있어요.", 3);
    // The expected text comes from the same translation calls, so a number left out of it would go
    // unnoticed without this check.
    EXPECT_NE(expected.find('3'), std::string::npos);
    for (const int segment : {0, 1}) {
      fixture.view->segments()->option(segment)->click();
      EXPECT_TRUE(fixture.view->footnote()->isVisible());
      EXPECT_EQ(fixture.view->footnote()->text().toStdString(), expected);
    }
    // Back at zero, the footnote must go away and not read as a count of none.
    fixture.model().store().screenedPastCount.set(0);
    EXPECT_FALSE(fixture.view->footnote()->isVisible());
  }
}

TEST(PastFriendsView, ARowShortensTheNameAndShowsTheSentLineOnlyWithALetGoTime) {
  ViewFixture fixture;
  const Instant now = fixture.base.now;
  const std::string longName = "abcdefghijklmnopqrst";
  fixture.setPast({past("a", Provider::claude, now - 3 * 86400, longName),
                   past("b", Provider::claude, std::nullopt)});
  const PastFriendRow& sent = *fixture.view->rows()[0];
  // Of the 20 letters 14 remain, followed by the ellipsis; the tooltip still holds the full name.
  EXPECT_EQ(sent.name()->text().toStdString(), "abcdefghijklmn…");
  EXPECT_TRUE(sent.name()->toolTip().contains(QString::fromStdString(longName)));
  ASSERT_NE(sent.sent(), nullptr);
  // The label is worked out from the same instant as the row's, three days after the friend was
  // let go. Dereferencing it relies on a label existing for a friend with such a time.
  EXPECT_EQ(sent.sent()->text().toStdString(),
            *LetGo::sentLabel(now - 3 * 86400, now, Calendar::local(), AppTheme::dessert,
                              Localizer::current()));
  EXPECT_EQ(sent.folder()->text().toStdString(), "/Users/me/work/a");
  EXPECT_EQ(sent.bringBackButton()->text().toStdString(), "코르벨로 데려오기");
  // Without a time the row has no label at all, rather than an empty one.
  EXPECT_EQ(fixture.view->rows()[1]->sent(), nullptr);
}

// The row's button brings its friend back from the store's past friends, with the toast that
// can take it back again.
TEST(PastFriendsView, ARowsButtonBringsItsFriendBack) {
  const Instant now{1'700'000'000};
  // An ended session that was hidden a minute ago: the refresh must turn it into a past friend. It
  // goes through the registry, as a friend set directly in the store would not show whether the
  // bringing back lasts.
  SessionEntry bori = endedSession("bori", "보리", now);
  bori.hidden = true;
  bori.hiddenAt = now - 60;
  ViewFixture fixture(AppTheme::dessert, {bori});
  refreshStore(fixture.base);
  ASSERT_EQ(fixture.shownNames(), std::vector<std::string>{"보리"});
  fixture.view->rows()[0]->bringBackButton()->click();
  // The click leaves work on the executor, so it has to be drained before the toast can be
  // checked.
  fixture.base.executor.drain();
  ASSERT_TRUE(fixture.model().toast());
  EXPECT_EQ(fixture.model().toast()->kind, ToastKind::broughtBack);
  EXPECT_EQ(fixture.model().toast()->id, "bori");
  // Reads the registry again: the friend must be gone from the list because the stored session
  // changed, not only because the view dropped its row.
  refreshStore(fixture.base);
  EXPECT_TRUE(fixture.view->rows().empty());
  EXPECT_TRUE(fixture.view->emptyText()->isVisible());
}

TEST(PastFriendsView, ReturnAndTheCloseButtonClose) {
  ViewFixture fixture;
  // Escape must not reach the close callback from here, so the count stays at 0.
  QTest::keyClick(fixture.view.get(), Qt::Key_Escape);
  EXPECT_EQ(fixture.closes, 0);
  // The key goes to a segment button, not to the view: Return must close even while a control
  // inside has the focus, and must not be used up by that control.
  QTest::keyClick(fixture.view->segments()->option(1), Qt::Key_Return);
  EXPECT_EQ(fixture.closes, 1);
  fixture.view->closeButton()->click();
  EXPECT_EQ(fixture.closes, 2);
}

// Each row on its card: paper with an ink border in the dessert look, white with a light grey
// one in the plain look.
TEST(PastFriendsView, DrawsEachRowOnItsLooksCard) {
  // Fixes the light look first, since the colours compared below depend on it.
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    ViewFixture fixture(theme);
    const Instant now = fixture.base.now;
    fixture.setPast({past("a", Provider::claude, now - 86400, "보리 세션"),
                     past("b", Provider::claude, std::nullopt, "아주아주 긴 이름의 세션입니다"),
                     past("c", Provider::codex, now - 600, "콩")});
    fixture.model().store().screenedPastCount.set(2);
    // The view takes its natural size and the layout runs before the picture is taken, so that the
    // card's rectangle and the drawn pixels agree.
    fixture.view->resize(fixture.view->sizeHint());
    QApplication::processEvents();
    const QImage image = renderOverWhite(*fixture.view, 2);
    keepWidgetPicture(image, "past-friends-" + std::string(toString(theme)));
    EXPECT_EQ(image.width(), 920);
    const PastFriendRow& row = *fixture.view->rows()[0];
    // A row's own position is relative to its parent inside the list; mapping it to the view gives
    // the point coordinates the picture is sampled with.
    const QRect card(row.mapTo(fixture.view.get(), QPoint()), row.size());
    const bool plain = theme == AppTheme::serious;
    const QColor fill = plain ? QColor(Qt::white) : Theme::paper();
    QColor border = plain ? Colour::srgb(SeriousPalette::lineHex) : Theme::ink();
    // The dessert border is not pure ink but ink blended with white, so the expected colour is
    // blended too.
    if (!plain) border = Colour::mixed(Qt::white, border, 0.6);
    // Three points in from the right edge, at half height, the sample is past the border and on
    // the card's plain fill.
    EXPECT_TRUE(closeTo(pointColour(image, card.right() - 3, card.center().y()), fill, 4));
    // The border is sampled on the card's very edge, so it gets a wider tolerance, 16 against the
    // fill's 4.
    EXPECT_TRUE(closeTo(pointColour(image, card.left(), card.center().y()), border, 16));
  }
}

// The sample friends' past ones in the window the app makes for the content, at the content's
// 460 and a fixed time; the window's close action closes it.
TEST(PastFriendsView, TheSamplesInTheirWindow) {
  useLightLook();
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(SampleCorvel::friends(fixture.now, true),
                           SampleCorvel::pastFriends(fixture.now, true));
  // The maker has to be in place before the window is opened. It passes the window's close action
  // on to the real view, which is what lets Return close the window at the end.
  fixture.appWindows().makers.pastFriendsView = [](AppModel& shown, std::function<void()> close) {
    return std::make_unique<PastFriendsView>(shown, std::move(close));
  };
  model.openPastFriends();
  QWidget* window = fixture.appWindows().pastFriends();
  ASSERT_NE(window, nullptr);
  // The view is looked up inside the window, since the window is only known as a plain widget
  // here.
  auto* view = window->findChild<PastFriendsView*>();
  ASSERT_NE(view, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(window->width(), 460);
  EXPECT_EQ(window->size(), view->size());
  const std::vector<Friend> past = SampleCorvel::pastFriends(fixture.now, true);
  // The window shows one provider at a time, so the rows are compared with that provider's share
  // of the samples.
  ASSERT_EQ(view->rows().size(), PastFriendsView::friends(past, view->shownProvider()).size());
  // Keeps the loop below from passing over an empty list without checking anything.
  ASSERT_FALSE(view->rows().empty());
  for (const PastFriendRow* row : view->rows()) EXPECT_NE(row->sent(), nullptr);
  const QImage image = renderOverWhite(*window, 2);
  keepWidgetPicture(image, "past-friends-samples");
  EXPECT_EQ(image.width(), 920);
  QTest::keyClick(view, Qt::Key_Return);
  // The window is still asked after closing, so closing has to hide it and not delete it on the
  // spot.
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
