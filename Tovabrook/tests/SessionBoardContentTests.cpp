#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>

#include "Art/SeriousTileWidget.h"
#include "BoardFixture.h"
#include "Corvel/BoardCard.h"
#include "Corvel/BoardColumnTitles.h"
#include "Corvel/BoardHeader.h"
#include "Corvel/BoardRow.h"
#include "Corvel/BoardStripButton.h"
#include "Corvel/BoardSwitch.h"
#include "Corvel/OffscreenSwitchStyle.h"
#include "Corvel/RowCrossFade.h"
#include "Corvel/WeightedColumns.h"
#include "Friends/StateDescription.h"
#include "ModelRegistry.h"
#include "Motion/ArtTime.h"
#include "Motion/UnitBezier.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/ElidedLabel.h"
#include "Style/PlainToolTip.h"

namespace {

QColor hex(std::uint32_t value) { return Colour::srgb(value); }

QColor over(const QColor& top, double alpha, const QColor& under) {
  const auto mix = [&](int a, int b) {
    return static_cast<int>(std::lround(a * alpha + b * (1 - alpha)));
  };
  return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()),
                mix(top.blue(), under.blue()));
}

std::vector<std::string> rowIDs(const SessionBoardContent& content) {
  std::vector<std::string> ids;
  for (const BoardRow* row : content.rows()) ids.push_back(row->friendRecord().id);
  return ids;
}

Friend named(const std::string& id, CorvelState state) {
  return Friend{.id = id, .name = id, .cwd = "/w/" + id, .state = std::move(state)};
}

TEST(SessionBoardContent, DrawsTheSamplesAt900WithItsRulesCardsAndColumnsInPlace) {
  ModelFixture fixture;
  fixture.model().store().showSample(boardSamples(fixture.now), {});
  HeldBoard board(fixture);
  const QImage image = board.picture("session-board");
  SessionBoardContent& content = board.content();

  EXPECT_EQ(content.header()->geometry(), QRect(0, 0, 900, 44));
  EXPECT_TRUE(closeTo(pointColour(image, 450, 43), hex(SeriousPalette::lineHex), 1))
      << "the header's rule";
  EXPECT_TRUE(closeTo(pointColour(image, 450, 42), Qt::white, 1));

  // Four cards of (900 − 28 − 24) / 4, the first at 14, only the attention card tinted.
  int left = 14;
  for (const BoardGroup group : BoardGroup::allCases()) {
    const QRect box = content.card(group)->geometry();
    EXPECT_EQ(box.left(), left) << group.title(Localizer::current());
    EXPECT_EQ(box.width(), 212) << group.title(Localizer::current());
    const QColor fill = pointColour(image, box.left() + 100, box.top() + 4);
    EXPECT_TRUE(closeTo(
        fill,
        group == BoardGroup::attention ? hex(SeriousPalette::cardAttentionHex) : QColor(Qt::white),
        1))
        << group.title(Localizer::current());
    left += 212 + 8;
  }
  EXPECT_EQ(content.card(BoardGroup::attention)->count(), 3);
  EXPECT_TRUE(content.card(BoardGroup::attention)->isHighlighted());
  EXPECT_TRUE(closeTo(pointColour(image, 14, content.card(BoardGroup::attention)->y() + 30),
                      hex(SeriousPalette::cardAttentionBorderHex), 40))
      << "its border";

  // The folder column starts at the same x in the titles and in every row.
  const double folderX =
      14 + WeightedColumns::widths(BoardRow::columnWeights(), 10, 872, 4)[0] + 10;
  const QList<QLabel*>& titles = content.columnTitles()->titles();
  ASSERT_EQ(titles.size(), 4);
  std::vector<std::string> titleTexts;
  for (const QLabel* title : titles) titleTexts.push_back(title->text().toStdString());
  EXPECT_EQ(titleTexts, (std::vector<std::string>{"세션", "폴더", "상태", "실행 위치"}));
  EXPECT_NEAR(titles[1]->mapTo(&content, QPoint()).x(), folderX, 1);
  ASSERT_EQ(content.rows().size(), 11U);
  for (const BoardRow* row : content.rows())
    EXPECT_NEAR(row->folderLabel()->mapTo(&content, QPoint()).x(), folderX, 1)
        << row->friendRecord().id;

  // The off-strip row is drawn at 55 %: its tile's fill shows over white.
  const BoardRow* off = content.row(offStripSample);
  ASSERT_NE(off, nullptr);
  EXPECT_DOUBLE_EQ(BoardRow::opacity(off->friendRecord()), 0.55);
  const QPoint tileCentre = off->tile()->mapTo(&content, off->tile()->rect().center());
  const QColor tileFill = SeriousPalette::tile(CorvelState::done());
  EXPECT_TRUE(closeTo(pointColour(image, tileCentre.x() - 8, tileCentre.y() - 8),
                      over(tileFill, 0.55, Qt::white), 4));
  const BoardRow* on = content.row("sample-done-2");
  const QPoint onCentre = on->tile()->mapTo(&content, on->tile()->rect().center());
  EXPECT_TRUE(closeTo(pointColour(image, onCentre.x() - 8, onCentre.y() - 8), tileFill, 4));
  EXPECT_EQ(off->stripButton()->text(), "줄에 넣기");
  EXPECT_EQ(on->stripButton()->text(), "줄에서 빼기");

  // The rows that need the user are tinted, the others white.
  const auto rowGround = [&](const std::string& id) {
    const BoardRow* row = content.row(id);
    return pointColour(image, row->x() + row->width() - 4, row->y() + 3);
  };
  EXPECT_TRUE(closeTo(rowGround("sample-approval"), hex(SeriousPalette::rowAttentionHex), 1));
  EXPECT_TRUE(closeTo(rowGround("sample-working-1"), Qt::white, 1));
  const BoardRow* first = content.rows().front();
  EXPECT_TRUE(closeTo(pointColour(image, 450, first->geometry().bottom()),
                      hex(SeriousPalette::rowLineHex), 1))
      << "the rule under a row";
}

TEST(SessionBoardContent, CountsEveryGroupFromZeroAndTintsOnlyAWaitingAttentionCard) {
  struct Case {
    std::string name;
    std::vector<Friend> friends;
    std::vector<int> counts;  // attention, running, done, ended
  };
  const std::vector<Case> cases = {
      {"nobody", {}, {0, 0, 0, 0}},
      {"drowsy is done, scheduled is running, unknown is nowhere",
       {named("a", CorvelState::drowsy()), named("b", CorvelState::scheduled(Instant(5))),
        named("c", CorvelState::unknown()), named("d", CorvelState::deepSleep())},
       {0, 1, 1, 1}},
      {"one in trouble", {named("a", CorvelState::trouble("x"))}, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ModelFixture fixture;
    fixture.model().store().showSample(c.friends, {});
    HeldBoard board(fixture);
    const QImage image = board.picture("session-board-counts");
    int index = 0;
    for (const BoardGroup group : BoardGroup::allCases()) {
      const BoardCard* card = board.content().card(group);
      EXPECT_EQ(card->count(), c.counts[static_cast<std::size_t>(index)]) << c.name;
      EXPECT_EQ(card->countLabel()->text().toInt(), card->count()) << c.name;
      EXPECT_EQ(card->isHighlighted(), group == BoardGroup::attention && card->count() > 0)
          << c.name;
      const QFontMetricsF digits(card->countLabel()->font());
      for (const QChar digit : QString("123456789"))
        EXPECT_DOUBLE_EQ(digits.horizontalAdvance(digit), digits.horizontalAdvance('0'))
            << "monospaced digits";
      EXPECT_EQ(card->look(card->isHighlighted()).title,
                hex(card->isHighlighted() ? 0x7A5200 : SeriousPalette::secondaryHex));
      ++index;
    }
  }
}

TEST(SessionBoardContent, TheRowLimitCutsTheRowsAndANegativeOneShowsNone) {
  struct Case {
    std::optional<int> limit;
    std::size_t rows;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, 11}, {0, 0}, {-3, 0}, {4, 4}, {40, 11}}) {
    ModelFixture fixture;
    fixture.model().store().showSample(boardSamples(fixture.now), {});
    HeldBoard board(fixture, c.limit);
    board.layOut(900);
    EXPECT_EQ(board.content().rows().size(), c.rows) << c.limit.value_or(999);
    EXPECT_FALSE(board.content().columnTitles()->isHidden());
    EXPECT_EQ(SessionBoardContent::shownRows(11, c.limit), c.rows);
  }
  ModelFixture fixture;
  fixture.model().store().showSample(boardSamples(fixture.now), {});
  HeldBoard none(fixture, 0);
  none.picture("session-board-no-rows");
}

TEST(SessionBoardContent, KeepsEachRowByIdThroughSortingAndDropsTheGoneOnes) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample({named("a", CorvelState::working()), named("b", CorvelState::done()),
                            named("c", CorvelState::asleep())},
                           {});
  HeldBoard board(fixture);
  board.layOut(900);
  const BoardRow* b = board.content().row("b");
  const BoardStripButton* bButton = b->stripButton();
  model.store().showSample({named("b", CorvelState::needsAttention(AttentionKind::answer, "?")),
                            named("a", CorvelState::working())},
                           {});
  EXPECT_EQ(rowIDs(board.content()), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(board.content().row("b"), b);
  EXPECT_EQ(board.content().row("b")->stripButton(), bButton);
  EXPECT_EQ(board.content().row("c"), nullptr);
  board.picture("session-board-resorted");
  EXPECT_LT(board.content().row("b")->y(), board.content().row("a")->y());
  EXPECT_EQ(board.content().card(BoardGroup::attention)->count(), 1);
}

TEST(SessionBoardContent, ASelectedRowShowsTheSelectionGroundEvenWhenItNeedsTheUser) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(boardSamples(fixture.now), {});
  HeldBoard board(fixture);
  model.setSelection("sample-approval");
  const QImage image = board.picture("session-board-selected");
  const BoardRow* row = board.content().row("sample-approval");
  EXPECT_TRUE(row->selected());
  EXPECT_FALSE(board.content().row("sample-answer")->selected());
  EXPECT_TRUE(closeTo(pointColour(image, row->x() + row->width() - 4, row->y() + 3),
                      hex(SeriousPalette::selectedRowHex), 1));
  EXPECT_DOUBLE_EQ(row->stripButton()->opacity(), 1) << "selected, its button shows";
  EXPECT_DOUBLE_EQ(board.content().row("sample-answer")->stripButton()->opacity(),
                   BoardStripButton::faintOpacity);
  EXPECT_EQ(BoardRow::background(row->friendRecord(), false), hex(SeriousPalette::rowAttentionHex));
}

TEST(SessionBoardContent, HoveringARowShowsItsStripButtonUntilThePointerLeaves) {
  ModelFixture fixture;
  fixture.model().store().showSample(boardSamples(fixture.now), {});
  HeldBoard board(fixture);
  board.layOut(900);
  BoardRow* row = board.content().row("sample-working-1");
  const QPointF inside(row->width() - 20, row->height() / 2.0);
  QEnterEvent enter(inside, row->mapTo(&board.holder(), inside), row->mapToGlobal(inside));
  QCoreApplication::sendEvent(row, &enter);
  EXPECT_TRUE(row->hovering());
  EXPECT_DOUBLE_EQ(row->stripButton()->opacity(), 1);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(row, &leave);
  EXPECT_FALSE(row->hovering());
  EXPECT_DOUBLE_EQ(row->stripButton()->opacity(), BoardStripButton::faintOpacity);
}

TEST(SessionBoardContent, AClickSelectsARowAndADoubleClickAlsoGoesIn) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(boardSamples(fixture.now), {});
  HeldBoard board(fixture);
  board.layOut(900);
  BoardRow* row = board.content().row("sample-trouble");
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 20, row->height() / 2));
  EXPECT_EQ(model.selection(), "sample-trouble");
  EXPECT_FALSE(model.isBusy("sample-trouble"));
  BoardRow* other = board.content().row("sample-asleep");
  QTest::mouseDClick(other, Qt::LeftButton, {}, other->folderLabel()->geometry().center());
  EXPECT_EQ(model.selection(), "sample-asleep");
  EXPECT_TRUE(model.isBusy("sample-asleep")) << "going in";
}

TEST(SessionBoardContent, TheStripButtonTakesTheFriendOffTheStripOncePerClick) {
  ModelFixture fixture;
  writeRegistry(fixture, {endedSession("s", "보리", fixture.now)});
  AppModel& model = fixture.model();
  model.store().showSample({named("s", CorvelState::asleep())}, {});
  HeldBoard board(fixture);
  board.layOut(900);
  BoardStripButton* button = board.content().row("s")->stripButton();
  EXPECT_DOUBLE_EQ(button->opacity(), BoardStripButton::faintOpacity)
      << "faint, yet it takes clicks";
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(model.toast());
  EXPECT_EQ(model.toast()->kind, ToastKind::stripOut);
  EXPECT_EQ(model.selection(), std::nullopt) << "the button's click is its own";
}

TEST(BoardStripButton, TwoClicksWithinAQuarterSecondToggleOnce) {
  double seconds = 50;
  int toggles = 0;
  BoardStripButton button([&] { return seconds; }, [&] { ++toggles; });
  button.resize(button.sizeHint());
  QTest::mouseClick(&button, Qt::LeftButton);
  seconds += 0.2;
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(toggles, 1);
  seconds += 0.1;
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(toggles, 2) << "0.3 s after the last toggle";
  EXPECT_DOUBLE_EQ(button.guard().lastToggle, seconds);

  ToggleGuard guard;
  EXPECT_TRUE(guard.admit(0)) << "from the distant past";
  EXPECT_FALSE(guard.admit(0.25)) << "exactly a quarter second is too soon";
  EXPECT_TRUE(guard.admit(0.26));
}

TEST(BoardStripButton, IsAWhiteRoundedLabelFaintUntilItsRowIsActiveOrItHasTheFocus) {
  useLightLook();
  QWidget owner;
  owner.resize(120, 40);
  auto* button = new BoardStripButton([] { return 0.0; }, [] {}, &owner);
  button->setStripOut(true);
  EXPECT_EQ(button->text(), "줄에 넣기");
  EXPECT_EQ(button->accessibleName(), "줄에 넣기");
  button->move(10, 10);
  button->resize(button->sizeHint());
  const QImage faint = renderOverWhite(owner, 2);
  button->setRowActive(true);
  const QImage active = renderOverWhite(owner, 2);
  keepWidgetPicture(active, "board-strip-button");
  const QColor border = hex(SeriousPalette::borderHex);
  const double middle = 10 + button->height() / 2.0;
  EXPECT_TRUE(closeTo(pointColour(active, 10, middle), border, 12)) << "the border, inside";
  EXPECT_TRUE(closeTo(pointColour(faint, 10, middle), over(border, 0.3, Qt::white), 12));
  button->setRowActive(false);
  button->setFocus();
  owner.show();
  button->setFocus();
  EXPECT_DOUBLE_EQ(button->opacity(), button->hasFocus() ? 1 : BoardStripButton::faintOpacity);
  EXPECT_EQ(button->sizeHint().height(),
            static_cast<int>(std::ceil(QFontMetricsF(button->font()).height())) + 4);
}

TEST(SessionBoardContent, TheSwitchWritesTheSettingAtOnceAndItsTooltipSaysWhatItWillDo) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  HeldBoard board(fixture);
  BoardSwitch* toggle = board.content().header()->waitingOnlySwitch();
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_EQ(toggle->toolTip(), "독 위 줄에 나를 기다리는 세션만 보이기");
  EXPECT_EQ(toggle->text(), "독 위 줄에 나를 기다리는 세션만") << "what names it";
  toggle->setChecked(true);
  EXPECT_TRUE(model.settings().waitingOnlyStrip());
  EXPECT_EQ(toggle->toolTip(), "독 위 줄에 모두 보이기");
  model.settings().setWaitingOnlyStrip(false);
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_EQ(toggle->toolTip(), "독 위 줄에 나를 기다리는 세션만 보이기");
}

TEST(BoardSwitch, OffScreenIsADrawnCapsuleThatTakesNoClicks) {
  useLightLook();
  auto made = std::make_unique<QWidget>();
  auto* toggle = new BoardSwitch("x", made.get());
  ArtEnvironmentHolder holder(std::move(made));
  holder.resize(60, 30);
  EXPECT_FALSE(toggle->offscreen());
  EXPECT_EQ(toggle->sizeHint(), QSize(31, 18)) << "the small switch on screen";
  EXPECT_EQ(toggle->switchSize(), SwitchButton::Size::small);

  holder.setBoardOffscreen(true);
  EXPECT_TRUE(toggle->offscreen());
  EXPECT_EQ(toggle->sizeHint(), QSize(26, 15));
  toggle->setGeometry(10, 5, 26, 15);
  const QImage off = renderOverWhite(holder, 2);
  toggle->setChecked(true);
  const QImage on = renderOverWhite(holder, 2);
  keepWidgetPicture(off, "board-switch-offscreen-off");
  keepWidgetPicture(on, "board-switch-offscreen-on");
  EXPECT_TRUE(closeTo(pointColour(on, 10 + 5, 5 + 7.5), OffscreenSwitchStyle::track(true), 2));
  EXPECT_EQ(OffscreenSwitchStyle::track(true), hex(0x34C759));
  EXPECT_TRUE(closeTo(pointColour(on, 10 + 19, 5 + 7.5), Qt::white, 2)) << "the knob at the end";
  EXPECT_TRUE(closeTo(pointColour(off, 10 + 21, 5 + 7.5), hex(SeriousPalette::borderHex), 2));
  EXPECT_TRUE(closeTo(pointColour(off, 10 + 7, 5 + 7.5), Qt::white, 2)) << "the knob at the start";

  toggle->setChecked(false);
  QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(13, 7));
  EXPECT_FALSE(toggle->isChecked()) << "it only draws";
}

TEST(SessionBoardContent, ARowShowsItsFolderAgeAndPlaceAndNoAgeWithoutAStateTime) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Friend timeless = named("t", CorvelState::working());
  timeless.cwd = fixture.home().string() + "/code/app";
  Friend aged = named("a", CorvelState::done());
  aged.stateSince = fixture.now - 125;
  aged.cwd = fixture.home().string();
  model.store().showSample({timeless, aged}, {});
  HeldBoard board(fixture);
  board.layOut(900);
  const BoardRow* first = board.content().row("t");
  EXPECT_EQ(first->folderLabel()->text(), "~/code/app");
  EXPECT_EQ(first->folderLabel()->toolTip(), plainToolTip(QString::fromStdString(timeless.cwd)));
  EXPECT_TRUE(first->ageLabel()->isHidden());
  EXPECT_EQ(first->stateLabel()->text().toStdString(),
            CorvelState::working().label(Localizer::current(), AppTheme::serious));
  EXPECT_EQ(first->placeLabel()->text().toStdString(), StateDescription::originShort(timeless));
  BoardRow* second = board.content().row("a");
  EXPECT_EQ(second->folderLabel()->text(), "~");
  EXPECT_FALSE(second->ageLabel()->isHidden());
  EXPECT_EQ(second->ageLabel()->text(), "2분");
  board.content().setNow(fixture.now + 3600);
  EXPECT_EQ(second->ageLabel()->text(), "1시간");
}

TEST(SessionBoardContent, ANameFromOutsideShowsAsItIsNeverAsMarkup) {
  ModelFixture fixture;
  Friend odd = named("m", CorvelState::working());
  odd.name = "<b>x</b> & y";
  odd.cwd = "/w/<i>a</i>";
  fixture.model().store().showSample({odd}, {});
  HeldBoard board(fixture);
  board.picture("session-board-markup");
  const BoardRow* row = board.content().row("m");
  EXPECT_EQ(row->nameLabel()->text(), "<b>x</b> & y");
  EXPECT_EQ(row->nameLabel()->shown(), "<b>x</b> & y");
  EXPECT_EQ(row->folderLabel()->toolTip(), plainToolTip("/w/<i>a</i>"));
  EXPECT_TRUE(row->folderLabel()->toolTip().contains("&lt;i&gt;"));
}

TEST(SessionBoardContent, AChangeOfUrgencyCrossFadesTheRowAndItsTileChangesColour) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample({named("a", CorvelState::working())}, {});
  HeldBoard board(fixture);
  board.layOut(900);
  board.holder().show();
  BoardRow* row = board.content().row("a");
  EXPECT_EQ(row->tile()->transition(), std::nullopt);

  board.art = board.art + 5;
  model.store().showSample({named("a", CorvelState::needsAttention(AttentionKind::answer, "?"))},
                           {});
  QVariantAnimation& fade = row->crossFade().animation();
  EXPECT_EQ(fade.state(), QAbstractAnimation::Running);
  EXPECT_EQ(fade.duration(), 200);
  EXPECT_DOUBLE_EQ(row->crossFade().oldOpacity(), 1);
  fade.setCurrentTime(100);
  EXPECT_NEAR(row->crossFade().oldOpacity(), 1 - UnitBezier::easeInOut().value(0.5), 1e-6);
  fade.setCurrentTime(50);
  EXPECT_NEAR(row->crossFade().oldOpacity(), 1 - UnitBezier::easeInOut().value(0.25), 1e-3)
      << "eased, not linear";
  const auto transition = row->tile()->transition();
  ASSERT_TRUE(transition);
  EXPECT_EQ(transition->from, CorvelState::working());
  EXPECT_DOUBLE_EQ(transition->start, ArtTime::at(board.art));
  fade.setCurrentTime(200);
  EXPECT_FALSE(row->crossFade().isVisible());

  // A new text in the same state is no change of urgency.
  model.store().showSample({named("a", CorvelState::needsAttention(AttentionKind::answer, "!"))},
                           {});
  EXPECT_EQ(fade.state(), QAbstractAnimation::Stopped);
}

TEST(SessionBoardContent, RowsAndCardsEachSpeakAsOneElement) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  model.store().showSample(boardSamples(fixture.now), {});
  HeldBoard board(fixture);
  board.layOut(900);
  model.setSelection("sample-trouble");
  BoardRow* row = board.content().row("sample-trouble");
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::Button);
  EXPECT_TRUE(spoken->state().selected);
  EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith("data-pipeline, ~/code/data-pipeline"));
  EXPECT_EQ(spoken->childCount(), 1) << "its strip button alone";
  EXPECT_EQ(spoken->child(0)->object(), row->stripButton());
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(board.content().row("sample-asleep"))
                   ->state()
                   .selected);
  QAccessibleInterface* card =
      QAccessible::queryAccessibleInterface(board.content().card(BoardGroup::attention));
  EXPECT_EQ(card->text(QAccessible::Name), "확인 필요, 3");
  EXPECT_EQ(card->childCount(), 0);
}

}  // namespace
