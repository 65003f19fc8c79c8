/*
 * Exercises the window that offers to wake last session's friends, from its ticks and wording to
 * its pixels. Most tests build a Recovery, which opens the prompt as a small window and stores
 * each run it starts, so the test decides when and how the run is answered. Ticks lead to a run,
 * and its outcomes either close the window or turn it into a report of failures. Two tests open
 * the window through the model instead, and one of them follows a run all the way through it. Open
 * windows are kept in a list shared by the tests, so each one clears up after itself.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ActionsFixture.h"
#include "Art/CharacterWidget.h"
#include "Art/SeriousTileWidget.h"
#include "ModelFixture.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "PromptWindows/RecoveryPrompt.h"
#include "PromptWindows/RecoveryRow.h"
#include "PromptWindows/WindowPrompts.h"
#include "Prompts/SmallWindow.h"
#include "Samples/SampleCorvel.h"
#include "SmallWindowsClosed.h"
#include "Style/BusySpinner.h"
#include "Style/ElidedLabel.h"
#include "Style/PlainToolTip.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "Text/ArtFonts.h"
#include "WidgetPictures.h"

namespace {

using Outcomes = RecoveryPlanner::Outcomes;

// The character and the sleeping state are the same for each candidate, so tests tell them apart
// by id, name and folder.
Friend candidate(const std::string& id, const std::string& name, const std::string& cwd = "/w") {
  return Friend{.id = id,
                .name = name,
                .cwd = cwd,
                .character = {CharacterID::mochi, 1},
                .state = CorvelState::deepSleep()};
}

// The two sleeping samples the renders show.
std::vector<Friend> sleepingSamples(Instant now) {
  // Keeps the order in which the samples are listed, which is then the order of the rows.
  std::vector<Friend> picked;
  for (const Friend& one : SampleCorvel::friends(now, true))
    if (one.id == "sample-asleep" || one.id == "sample-deep") picked.push_back(one);
  return picked;
}

std::string text(const QLabel* label) { return label->text().toStdString(); }
std::string text(const QAbstractButton* button) { return button->text().toStdString(); }

// Reads the palette, not what is painted; the rendering test checks the pixels.
QColor textColour(const QWidget& widget) { return widget.palette().color(QPalette::WindowText); }

// A recovery window as the app opens it, on a run the test answers.
struct Recovery {
  // One started run: the ids asked for and the callback that ends it. Nothing is answered until a
  // test calls done, so the waking state can be looked at for as long as needed.
  struct Run {
    std::vector<std::string> ids;
    std::function<void(Outcomes)> done;
  };

  explicit Recovery(std::vector<Friend> candidates, AppTheme theme = AppTheme::dessert) {
    // Set before the window is built, so that its first drawing already has the look under test.
    models.model().settings().setTheme(theme);
    // The builder fills in prompt and moves the candidates on, so it can run only once. The run
    // callback keeps this object's address, so a Recovery must stay where it was made while its
    // window lives.
    window = &Prompts::presentClosing(
        [&](std::function<void()> close) {
          auto made = std::make_unique<RecoveryPrompt>(
              models.model().settings(), std::move(candidates), std::move(close),
              [this](const std::vector<std::string>& ids, std::function<void(Outcomes)> done) {
                runs.push_back({ids, std::move(done)});
              });
          // The window takes over the widget, and this plain pointer is kept for the tests to look
          // inside.
          prompt = made.get();
          return made;
        },
        "지난번 세션");
    settle();
  }

  // Lets the window take its content's new size.
  static void settle() { QApplication::processEvents(); }
  // Asks the app-wide list of small windows, so a window left by another test would count here as
  // well.
  bool open() const { return !Prompts::open().empty(); }
  void setTheme(AppTheme theme) {
    models.model().settings().setTheme(theme);
    settle();
  }
  void answer(const Outcomes& outcomes) {
    // A fatal assertion leaves only this method, so a test goes on after it without an answer
    // given.
    ASSERT_FALSE(runs.empty());
    runs.back().done(outcomes);
    settle();
  }

  // Members are destroyed in reverse order: the cleanup goes first, while the models whose
  // settings the prompt was given still exist.
  ModelFixture models;
  SmallWindowsClosed cleanup;
  std::vector<Run> runs;
  // Not cleared when the window is deleted, so it may be used only while the window exists.
  RecoveryPrompt* prompt = nullptr;
  // Becomes null by itself on deletion, which lets tests tell a deleted window from one that is
  // merely closed.
  QPointer<QWidget> window;
};

// Takes the app's own way in, Prompts::showRecovery, and checks the starting state: each row
// ticked, no run, no failures and no alert raised.
TEST(RecoveryPrompt, OpensThroughTheModelWithEveryCandidateTicked) {
  ModelFixture models;
  SmallWindowsClosed cleanup;
  const std::vector<Friend> candidates = sleepingSamples(models.now);
  Prompts::showRecovery(models.model(), candidates);
  ASSERT_EQ(Prompts::open().size(), 1U);
  QWidget* window = Prompts::open()[0].window;
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "지난번 세션");
  auto* prompt = window->findChild<RecoveryPrompt*>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->candidates(), candidates);
  EXPECT_EQ(prompt->chosen(), (std::set<std::string>{"sample-asleep", "sample-deep"}));
  EXPECT_FALSE(prompt->waking());
  EXPECT_TRUE(prompt->failures().empty());
  ASSERT_EQ(prompt->rows().size(), 2U);
  for (const RecoveryRow* row : prompt->rows()) EXPECT_TRUE(row->isChecked());
  EXPECT_TRUE(models.alerts->asked.empty());
}

// Opens the same two samples in both looks and compares wording, colours, fonts and icons with a
// table. The count in the question comes from the candidates, two here.
TEST(RecoveryPrompt, SpeaksAndLooksInTheCurrentLook) {
  struct Case {
    AppTheme theme;
    std::string question;
    std::string explanation;
    std::string confirm;
    QColor text;
    QColor folder;
    const char* family;
  };
  QColor inkFolder = Theme::ink();
  // The dessert look writes the folder in its ink at three quarters opacity; the serious look has
  // a colour of its own for it.
  inkFolder.setAlphaF(0.75f);
  const std::vector<Case> cases = {
      {AppTheme::dessert, "지난번 세션 2개를 깨울까요?",
       "맥을 다시 켜서 잠든 친구들이에요. 고른 친구를 원래 있던 곳에서 차례로 다시 열어요. "
       "터미널에서 쓰던 세션은 새 터미널 창으로 열려요.",
       "깨우기", Theme::ink(), inkFolder, "NanumSquareRound"},
      {AppTheme::serious, "지난번 세션 2개를 재개할까요?",
       "맥을 다시 켜서 종료된 세션이에요. 고른 세션을 원래 있던 곳에서 차례로 다시 열어요. "
       "터미널 세션은 새 터미널 창으로 열려요.",
       "재개", QColor(0x1F, 0x23, 0x28), QColor(0x57, 0x60, 0x6A), "Noto Sans CJK KR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.theme));
    // A fixed time keeps the samples the same from run to run.
    Recovery recovery(sleepingSamples(Instant(1'700'000'000)), c.theme);
    RecoveryPrompt& prompt = *recovery.prompt;
    EXPECT_EQ(text(prompt.question()), c.question);
    EXPECT_EQ(text(prompt.explanation()), c.explanation);
    EXPECT_TRUE(prompt.explanation()->wordWrap());
    EXPECT_EQ(text(prompt.confirmButton()), c.confirm);
    EXPECT_EQ(text(prompt.dismissButton()), "그냥 둘게요");
    EXPECT_EQ(textColour(prompt), c.text);
    EXPECT_EQ(prompt.question()->font(), themeFont(c.theme, 17, ArtFonts::Weight::heavy));
    EXPECT_EQ(prompt.explanation()->font(), themeFont(c.theme, 12.5, ArtFonts::Weight::medium));
    // font() only tells what was asked for. QFontInfo tells which family was really matched, so
    // this fails if the font isn't installed and another takes its place.
    EXPECT_EQ(QFontInfo(prompt.question()->font()).family().toStdString(), c.family);
    for (const RecoveryRow* row : prompt.rows()) {
      EXPECT_EQ(row->name()->font(), themeFont(c.theme, 13, ArtFonts::Weight::heavy));
      EXPECT_EQ(textColour(*row->name()), c.text);
      EXPECT_EQ(textColour(*row->folder()), c.folder);
      EXPECT_EQ(QFontInfo(row->folder()->font()).family().toStdString(), "Noto Sans Mono CJK KR");
      EXPECT_EQ(row->folder()->text().toStdString(), row->candidate().cwd);
      // The two looks use different icon widgets: a drawn character of 32 by 32, or a tile of size
      // 28 with no character behind it.
      if (c.theme == AppTheme::dessert) {
        ASSERT_NE(row->character(), nullptr);
        EXPECT_EQ(
            row->character()->accessibleName().toStdString(),
            CharacterView::accessibilityLabel(row->candidate().character, row->candidate().state));
        EXPECT_EQ(row->icon()->size(), QSize(32, 32));
      } else {
        EXPECT_EQ(row->character(), nullptr);
        auto* tile = qobject_cast<SeriousTileWidget*>(row->icon());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->tile().name, row->candidate().name);
        EXPECT_EQ(tile->tile().state, row->candidate().state);
        EXPECT_EQ(tile->tile().size, 28);
        EXPECT_FALSE(tile->tile().showsDot);
      }
    }
    // The parts for waking and for failures exist from the start but stay hidden until a run needs
    // them.
    EXPECT_FALSE(prompt.failureBlock()->isVisible());
    EXPECT_FALSE(prompt.spinner()->isVisible());
    EXPECT_FALSE(prompt.wakingNote()->isVisible());
  }
}

TEST(RecoveryPrompt, TheWholeRowTogglesItsTick) {
  Recovery recovery({candidate("a", "보리"), candidate("b", "콩이")});
  RecoveryPrompt& prompt = *recovery.prompt;
  RecoveryRow* row = prompt.rows()[0];
  // The click is sent to the label itself, so it has to reach the row from there. The three clicks
  // take "a" from ticked to unticked, back to ticked and off again.
  QTest::mouseClick(row->name(), Qt::LeftButton);
  EXPECT_FALSE(prompt.isChosen("a"));
  EXPECT_FALSE(row->isChecked());
  // Sent to the row at the folder's place, and below at the tick's, so the position in the row
  // must not matter.
  QTest::mouseClick(row, Qt::LeftButton, {}, row->folder()->geometry().center());
  EXPECT_TRUE(prompt.isChosen("a"));
  QTest::mouseClick(row, Qt::LeftButton, {}, row->indicator().center());
  EXPECT_EQ(prompt.chosen(), std::set<std::string>{"b"});
  // The binding goes the other way too.
  prompt.setChosen("a", true);
  EXPECT_TRUE(row->isChecked());
  prompt.setChosen("b", false);
  EXPECT_FALSE(prompt.rows()[1]->isChecked());
  EXPECT_EQ(prompt.chosen(), std::set<std::string>{"a"});
}

TEST(RecoveryPrompt, WithNothingTickedOnlyLeavingItIsOffered) {
  Recovery recovery({candidate("a", "보리"), candidate("b", "콩이")});
  RecoveryPrompt& prompt = *recovery.prompt;
  // Rows start ticked, so one click each empties the choice.
  for (RecoveryRow* row : prompt.rows()) row->click();
  EXPECT_TRUE(prompt.chosen().empty());
  EXPECT_FALSE(prompt.confirmButton()->isEnabled());
  // Return is pressed on the dismiss button, yet it must neither start a run nor press that
  // button; the click further down is what closes the window.
  QTest::keyClick(prompt.dismissButton(), Qt::Key_Return);
  EXPECT_TRUE(recovery.runs.empty()) << "Return waits for an enabled confirm button";
  EXPECT_TRUE(prompt.dismissButton()->isEnabled());
  prompt.dismissButton()->click();
  EXPECT_FALSE(recovery.open());
  EXPECT_TRUE(recovery.runs.empty());
}

TEST(RecoveryPrompt, ARunWakesTheTickedInTheirOrderAndClosesWhenAllCameBack) {
  // The ids are deliberately out of alphabetical order. chosen() is a sorted set, so a run built
  // straight from it would ask for "b" before "c".
  Recovery recovery({candidate("c", "셋"), candidate("a", "하나"), candidate("b", "둘")});
  RecoveryPrompt& prompt = *recovery.prompt;
  // Unticks "a", the middle row, which leaves "c" and "b" in the order of the rows.
  prompt.rows()[1]->click();
  QTest::keyClick(prompt.rows()[0], Qt::Key_Return);
  ASSERT_EQ(recovery.runs.size(), 1U);
  EXPECT_EQ(recovery.runs[0].ids, (std::vector<std::string>{"c", "b"}));

  // While a run is open nothing can be changed or left: rows and both buttons are disabled, and
  // neither Escape nor Return gets through.
  EXPECT_TRUE(prompt.waking());
  for (const RecoveryRow* row : prompt.rows()) EXPECT_FALSE(row->isEnabled());
  EXPECT_FALSE(prompt.dismissButton()->isEnabled());
  EXPECT_FALSE(prompt.confirmButton()->isEnabled());
  EXPECT_TRUE(prompt.spinner()->isVisible());
  EXPECT_TRUE(prompt.spinner()->isTurning());
  EXPECT_EQ(text(prompt.wakingNote()), "차례로 깨우고 있어요…");
  EXPECT_TRUE(prompt.wakingNote()->isVisible());
  QTest::keyClick(prompt.dismissButton(), Qt::Key_Escape);
  QTest::keyClick(prompt.dismissButton(), Qt::Key_Return);
  EXPECT_TRUE(recovery.open()) << "a running recovery ignores Escape";
  EXPECT_EQ(recovery.runs.size(), 1U) << "and Return";

  // Only failed outcomes hold the window open. One stopped elsewhere and one ignored as busy pass
  // like a success, so it closes.
  recovery.answer({{"c", ActionOutcome::ok()},
                   {"b", ActionOutcome::stopElsewhere("터미널에서")},
                   {"a", ActionOutcome::ignoredBusy()}});
  EXPECT_FALSE(recovery.open());
  // Closing may hide the window first and delete it later, so either state is accepted.
  EXPECT_TRUE(recovery.window.isNull() || !recovery.window->isVisible());
}

// The ids z, m, a run against the alphabet and the outcomes are given in another order, so the
// report can only match if it follows the rows. "m" succeeded and leaves no line.
TEST(RecoveryPrompt, FailuresTurnTheWindowIntoTheirReport) {
  Recovery recovery({candidate("z", "보리"), candidate("m", "콩이"), candidate("a", "팥이")});
  RecoveryPrompt& prompt = *recovery.prompt;
  // Taken before the run, to show later that the window grew for the report.
  const int heightBefore = recovery.window->height();
  prompt.confirmButton()->click();
  recovery.answer({{"a", ActionOutcome::failed("터미널을 열지 못했어요")},
                   {"m", ActionOutcome::ok()},
                   {"z", ActionOutcome::failed("세션을 찾지 못했어요")}});
  ASSERT_TRUE(recovery.open());
  EXPECT_FALSE(prompt.waking());
  EXPECT_EQ(prompt.failures(), (std::vector<std::string>{"보리: 세션을 찾지 못했어요",
                                                         "팥이: 터미널을 열지 못했어요"}));
  EXPECT_TRUE(prompt.failureBlock()->isVisible());
  // The report is one text: a heading, then one line for each failure, built from the friend's
  // name and the message.
  EXPECT_EQ(text(prompt.failureText()),
            "깨우지 못한 친구가 있어요\n보리: 세션을 찾지 못했어요\n팥이: 터미널을 열지 못했어요");
  EXPECT_EQ(prompt.failureMark()->name(), "exclamationmark.triangle.fill");
  EXPECT_EQ(textColour(*prompt.failureText()), Theme::danger());
  EXPECT_EQ(prompt.failureText()->font(), themeFont(AppTheme::dessert, 12, ArtFonts::Weight::bold));
  // With the confirm button gone, the dismiss button becomes the close button, and Escape works
  // again now that the run has ended.
  EXPECT_FALSE(prompt.confirmButton()->isVisible());
  EXPECT_EQ(text(prompt.dismissButton()), "닫기");
  EXPECT_TRUE(prompt.dismissButton()->isEnabled());
  EXPECT_GT(recovery.window->height(), heightBefore) << "the report takes the room it needs";
  for (const RecoveryRow* row : prompt.rows()) {
    EXPECT_TRUE(row->isChecked()) << "a run changes no tick";
    EXPECT_TRUE(row->isEnabled());
  }
  QTest::keyClick(prompt.dismissButton(), Qt::Key_Return);
  EXPECT_EQ(recovery.runs.size(), 1U) << "the report has no Return button";
  QTest::keyClick(prompt.dismissButton(), Qt::Key_Escape);
  EXPECT_FALSE(recovery.open());
}

TEST(RecoveryPrompt, ThePlainLookRewordsTheStoresFailures) {
  for (const AppTheme theme : {AppTheme::serious, AppTheme::dessert}) {
    // A fresh window for each look, since the rewording depends on the theme.
    Recovery recovery({candidate("a", "보리")}, theme);
    recovery.prompt->wake();
    // The same sentence is given to both looks. The dessert look shows it as it is, while the
    // serious look swaps sleeping and waking for ended and resumed.
    recovery.answer({{"a", ActionOutcome::failed("자고 있어요. 깨우면 다시 열려요")}});
    const bool plain = theme == AppTheme::serious;
    EXPECT_EQ(recovery.prompt->failures(),
              std::vector<std::string>{plain ? "보리: 종료된 세션이에요. 재개하면 다시 열려요"
                                             : "보리: 자고 있어요. 깨우면 다시 열려요"});
    // The heading differs by look too, and the single failure follows it on its own line.
    EXPECT_EQ(text(recovery.prompt->failureText()),
              (plain ? "재개하지 못한 세션이 있어요\n" : "깨우지 못한 친구가 있어요\n") +
                  recovery.prompt->failures()[0]);
    EXPECT_EQ(textColour(*recovery.prompt->failureText()),
              plain ? QColor(0xA4, 0x0E, 0x26) : Theme::danger());
  }
}

TEST(RecoveryPrompt, ALongNameIsShortInItsRowAndWholeElsewhere) {
  // One character too long for a row, which shows the first 14 and an ellipsis. The tooltip and
  // the failure line keep all 15.
  const std::string name = "아주아주긴이름의세션이에요다요";  // 15 characters
  Recovery recovery({candidate("a", name)});
  const RecoveryRow& row = *recovery.prompt->rows()[0];
  EXPECT_EQ(text(row.name()), "아주아주긴이름의세션이에요다…");
  EXPECT_EQ(row.name()->toolTip(), plainToolTip(QString::fromStdString(name)));
  recovery.prompt->wake();
  recovery.answer({{"a", ActionOutcome::failed("안 돼요")}});
  // The report takes the name from the candidate, not from the shortened label.
  EXPECT_EQ(recovery.prompt->failures(), std::vector<std::string>{name + ": 안 돼요"});
}

// Names, folders and failures come from outside: shown as the characters they are.
TEST(RecoveryPrompt, OutsideTextIsNeverMarkup) {
  Recovery recovery({candidate("a", "<b>x</b>", "/w/<i>f</i>")});
  const RecoveryRow& row = *recovery.prompt->rows()[0];
  EXPECT_EQ(text(row.name()), "<b>x</b>");
  EXPECT_EQ(row.name()->textFormat(), Qt::PlainText);
  EXPECT_EQ(row.name()->toolTip(), plainToolTip("<b>x</b>"));
  EXPECT_EQ(row.folder()->text().toStdString(), "/w/<i>f</i>");
  recovery.prompt->wake();
  // The failure message carries markup as well, so name, folder and message are each covered.
  recovery.answer({{"a", ActionOutcome::failed("<u>안</u> 돼요")}});
  EXPECT_EQ(text(recovery.prompt->failureText()),
            "깨우지 못한 친구가 있어요\n<b>x</b>: <u>안</u> 돼요");
  EXPECT_EQ(recovery.prompt->failureText()->textFormat(), Qt::PlainText);
  // A QLabel guesses its format by default and would take such text as rich text. Going through
  // each label also catches ones that hold no outside text here.
  for (const QLabel* label : recovery.prompt->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << text(label);
}

TEST(RecoveryPrompt, ANewLookRedrawsTheOpenWindow) {
  Recovery recovery({candidate("a", "보리"), candidate("b", "콩이")});
  RecoveryPrompt& prompt = *recovery.prompt;
  // The look changes while a run is open, so the waking note has to be reworded in place without
  // losing the run.
  prompt.wake();
  recovery.setTheme(AppTheme::serious);
  EXPECT_EQ(text(prompt.wakingNote()), "차례로 재개하고 있어요…");
  // Only "a" is answered. "b" has no outcome and adds no line to the report.
  recovery.answer({{"a", ActionOutcome::failed("안 돼요")}});
  EXPECT_EQ(text(prompt.question()), "지난번 세션 2개를 재개할까요?");
  EXPECT_EQ(text(prompt.failureText()), "재개하지 못한 세션이 있어요\n보리: 안 돼요");
  EXPECT_EQ(textColour(prompt), QColor(0x1F, 0x23, 0x28));
  EXPECT_EQ(textColour(*prompt.failureText()), QColor(0xA4, 0x0E, 0x26));
  // The icon widgets are replaced with the look, so they are fetched from the rows again; a
  // pointer kept from before the change could be stale.
  for (const RecoveryRow* row : prompt.rows()) {
    EXPECT_NE(qobject_cast<SeriousTileWidget*>(row->icon()), nullptr);
    EXPECT_TRUE(row->icon()->isVisible());
    EXPECT_EQ(row->character(), nullptr);
  }
  // Going back must build the characters anew, visible and moving, although the window has been
  // open all along.
  recovery.setTheme(AppTheme::dessert);
  EXPECT_EQ(text(prompt.question()), "지난번 세션 2개를 깨울까요?");
  for (const RecoveryRow* row : prompt.rows()) {
    ASSERT_NE(row->character(), nullptr);
    EXPECT_TRUE(row->character()->isVisible());
    EXPECT_TRUE(row->character()->timeline().isRunning()) << "animated once shown";
  }
}

// The run goes on in the model; its answer finds no window to write to or close.
TEST(RecoveryPrompt, ARunThatEndsAfterItsWindowClosedTouchesNothing) {
  // Covers both moments at which an answer can come late: after the window has been deleted, and
  // while it is closed but still in memory.
  for (const bool deleted : {true, false}) {
    SCOPED_TRACE(deleted);
    Recovery recovery({candidate("a", "보리")});
    recovery.prompt->wake();
    recovery.window->close();
    // Closing only posts the deletion, and Qt holds such events back until control returns to the
    // right event loop. Sending them by hand makes it happen now.
    if (deleted) QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(recovery.window.isNull(), deleted);
    // Straight away, before a closed window is deleted.
    recovery.runs.back().done({{"a", ActionOutcome::failed("안 돼요")}});
    EXPECT_FALSE(recovery.open());
    if (!deleted) {
      EXPECT_FALSE(recovery.window->isVisible()) << "not shown again";
    }
  }
}

// The window's run is the model's restore: its sessions stay busy until the store answers.
TEST(RecoveryPrompt, TheRunGoesThroughTheModel) {
  const Instant now{1'700'000'000};
  // The ids given to the prompt match these ended sessions, which is how the model finds what to
  // restore.
  ActionsFixture fixture(
      {endedSession("gone-1", "보리", now), endedSession("gone-2", "콩이", now)});
  SmallWindowsClosed cleanup;
  AppModel& model = fixture.model();
  Prompts::showRecovery(model, {candidate("gone-1", "보리"), candidate("gone-2", "콩이")});
  ASSERT_EQ(Prompts::open().size(), 1U);
  auto* prompt = Prompts::open()[0].window->findChild<RecoveryPrompt*>();
  prompt->confirmButton()->click();
  // Both sessions are marked busy at once, although their terminals are opened one after the
  // other.
  EXPECT_EQ(model.inFlight(), (std::set<std::string>{"gone-1", "gone-2"}));
  // The first terminal does not open, the second does.
  int terminals = 0;
  // Each step lets the model work, answers the terminals asked for so far and moves the test's
  // clock on by 5. The limit of 20 keeps a run that never ends from hanging the test.
  for (int step = 0; step < 20 && prompt->waking(); ++step) {
    fixture.settle();
    // The list is emptied before the replies are called, because a reply may ask for the next
    // terminal and add to it during the loop.
    for (auto& reply : std::exchange(fixture.terminalReplies, {}))
      reply(terminals++ == 0 ? std::optional<std::string>("터미널이 없어요") : std::nullopt);
    fixture.base.executor.advance(5);
  }
  EXPECT_EQ(terminals, 2);
  EXPECT_TRUE(model.inFlight().empty());
  EXPECT_FALSE(prompt->waking());
  // The first terminal belonged to the first row, so its name stands in front of the error.
  EXPECT_EQ(prompt->failures(), std::vector<std::string>{"보리: 터미널이 없어요"});
}

// Both looks with the two sleeping samples, kept as pictures.
TEST(RecoveryPrompt, RendersAtItsWidthWithTheConfirmButtonInsideThePadding) {
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    Recovery recovery(sleepingSamples(Instant(1'700'000'000)), theme);
    QWidget& window = *recovery.window;
    EXPECT_EQ(window.width(), 440);
    RecoveryPrompt& prompt = *recovery.prompt;
    const QRect confirm(prompt.confirmButton()->mapTo(&window, QPoint()),
                        prompt.confirmButton()->size());
    // QRect::right() is the last pixel inside, one less than the true edge. A button ending at 419
    // in a window of 440 gives 440 - 420 = 20.
    EXPECT_EQ(window.width() - (confirm.right() + 1), 20);
    EXPECT_EQ(window.height() - (confirm.bottom() + 1), 20);
    EXPECT_EQ(prompt.question()->mapTo(&window, QPoint()), QPoint(20, 20));
    const QImage image = renderOverWhite(window, 2);
    keepWidgetPicture(image, "recovery-" + std::string(toString(theme)));

    // The question's ink is the look's text colour.
    const QRect question(prompt.question()->mapTo(&window, QPoint()), prompt.question()->size());
    // Letters are mostly blurred edges and gaps, so one pixel close to the text colour is enough,
    // and the scan stops there.
    bool inked = false;
    for (int y = question.top(); y <= question.bottom() && !inked; ++y)
      for (int x = question.left(); x <= question.right() && !inked; ++x)
        inked = closeTo(pointColour(image, x, y), RecoveryLook{theme}.text(), 12);
    EXPECT_TRUE(inked);
    // Each row's icon: the tile's colour at its middle, or the dessert's drawing; the list has no
    // background of its own.
    const QRect list(prompt.list()->mapTo(&window, QPoint()), prompt.list()->size());
    // A point just inside the list's top right corner, where a background of its own would show.
    EXPECT_TRUE(closeTo(pointColour(image, list.right() - 4, list.top() + 4), Qt::white, 2));
    for (const RecoveryRow* row : prompt.rows()) {
      const QPointF middle =
          QRectF(row->icon()->mapTo(&window, QPoint()), row->icon()->size()).center();
      const QColor seen = pointColour(image, middle.x(), middle.y() + 6);
      // The tile has one known colour for its state. A drawn character has many, so there it is
      // enough that the spot isn't white.
      if (theme == AppTheme::serious)
        EXPECT_TRUE(
            closeTo(seen, Colour::srgb(SeriousPalette::tileHex(row->candidate().state)), 8));
      else
        EXPECT_FALSE(closeTo(seen, Qt::white, 8));
    }

    // The same window goes on through waking and report, so that each stage is kept as a picture.
    prompt.confirmButton()->click();
    Recovery::settle();
    keepWidgetPicture(renderOverWhite(window, 2),
                      "recovery-waking-" + std::string(toString(theme)));
    // Both fail, so the window stays open with two lines. The second message is one the serious
    // look rewords.
    recovery.answer({{"sample-deep", ActionOutcome::failed("터미널을 열지 못했어요")},
                     {"sample-asleep", ActionOutcome::failed("자고 있어요. 깨우면 다시 열려요")}});
    const QImage report = renderOverWhite(window, 2);
    keepWidgetPicture(report, "recovery-report-" + std::string(toString(theme)));
    const QRect dismiss(prompt.dismissButton()->mapTo(&window, QPoint()),
                        prompt.dismissButton()->size());
    // Without the confirm button, the dismiss button has to move into its corner, with the same 20
    // to the edges.
    EXPECT_EQ(window.width() - (dismiss.right() + 1), 20) << "the one button stands at the end";
    EXPECT_EQ(window.height() - (dismiss.bottom() + 1), 20);
    // The mark's triangle, low on its left beside the exclamation mark, in the failure colour.
    const QRectF mark(prompt.failureMark()->mapTo(&window, QPoint()), prompt.failureMark()->size());
    EXPECT_TRUE(closeTo(pointColour(report, mark.center().x() - 3, mark.bottom() - 3.5),
                        RecoveryLook{theme}.failure(), 40));
  }
}

TEST(RecoveryPrompt, ManyCandidatesScrollInsideTheListWithTheButtonsInView) {
  useLightLook();
  std::vector<Friend> many;
  // Thirty rows are more than the list may show, which forces it to scroll.
  for (int i = 0; i < 30; ++i)
    many.push_back(candidate("s" + std::to_string(i), "세션 " + std::to_string(i),
                             "~/code/project-" + std::to_string(i)));
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    Recovery recovery(many, theme);
    RecoveryPrompt& prompt = *recovery.prompt;
    QWidget& window = *recovery.window;
    // The list stops growing at 320, and the rest is reached through the scroll bar.
    EXPECT_EQ(prompt.list()->viewport()->height(), 320);
    EXPECT_TRUE(prompt.list()->verticalScrollBar()->isVisible());
    EXPECT_GT(prompt.list()->verticalScrollBar()->maximum(), 0);
    const QRect confirm(prompt.confirmButton()->mapTo(&window, QPoint()),
                        prompt.confirmButton()->size());
    // Had the window grown with the rows instead, or had the list pushed the buttons out, the
    // confirm button would lose its margin or leave the window.
    EXPECT_EQ(window.height() - (confirm.bottom() + 1), 20);
    EXPECT_TRUE(window.rect().contains(confirm));
    keepWidgetPicture(renderOverWhite(window, 2), "recovery-many-" + std::string(toString(theme)));
  }
}

}  // namespace
