/*
 * Drives the sheet that creates a session against an AppModel whose command, executor and folder
 * chooser are scripted. Starting a creation only marks it as in flight; its result arrives when
 * settle drains the manual executor, so the tests look at the progress state before that call and
 * at the outcome after it. The model outlives a sheet, and with it the failure text and the
 * creation in flight, which is what the tests with a second sheet rely on. The last test puts the
 * sheet into the dialog that presentSheet makes.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "Corvel/NewFriendSheet.h"
#include "FakeFolderChooser.h"
#include "ModelFixture.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Prompts/Sheet.h"
#include "SignalCount.h"
#include "Style/ElidedLabel.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "WidgetPictures.h"

namespace {

using Weight = ArtFonts::Weight;

// A shown sheet over a model whose `claude` command answers what the test scripts, a chooser
// with a preset answer, and a count of the sheet's dismissals.
struct SheetFixture {
  ModelFixture base;
  FakeFolderChooser chooser;
  int dismissed = 0;
  // A folder that exists under the temporary directory. Its last part, "blog", is the name the
  // sheet is expected to suggest.
  std::string blog;
  // Declared last so that it is destroyed first, while the model, the chooser and the count its
  // callback writes to are still there.
  std::unique_ptr<NewFriendSheet> sheet;

  explicit SheetFixture(AppTheme theme = AppTheme::dessert) {
    blog = (base.dir.path() / "work" / "blog").string();
    std::filesystem::create_directories(blog);
    // The theme is set before the sheet is made, so that the sheet is built in that look and does
    // not merely switch to it.
    base.model().settings().setTheme(theme);
    sheet = open();
  }

  // The callback only counts and does not hide or delete the sheet, so a dismissed sheet can still
  // be examined. It holds a pointer to this fixture, which therefore has to stay in place and
  // outlive the sheet.
  std::unique_ptr<NewFriendSheet> open() {
    auto made = std::make_unique<NewFriendSheet>(base.model(), chooser, [this] { ++dismissed; });
    made->show();
    return made;
  }

  AppModel& model() { return base.model(); }
  void settle() { base.executor.drain(); }
  void choose(const std::string& folder) {
    chooser.answer = folder;
    sheet->chooseButton()->click();
  }
  bool creating() const {
    // model() builds the model on first use and so is not const. The constructor has already built
    // it, so the cast changes nothing here.
    return const_cast<SheetFixture*>(this)->model().inFlight().contains("create");
  }
};

// A zero status with this line is what the model takes for a successful creation.
CommandOutput backgrounded() { return {0, "backgrounded · 1a2b3c4d\n"}; }

TEST(NewFriendSheet, ReadsInTheLookItIsOpenedInAndFollowsItLive) {
  struct Case {
    AppTheme theme;
    const char* title;
    const char* create;
    const char* progress;
    QColor secondary;
  };
  // The dessert look draws its secondary text in the ink colour at three quarters opacity.
  // QColor's comparison includes the alpha, so a solid ink would fail.
  QColor faded = Theme::ink();
  faded.setAlphaF(0.75F);
  for (const Case& c :
       {Case{AppTheme::dessert, "새 친구 데려오기", "데려오기", "친구를 부르고 있어요…", faded},
        Case{AppTheme::serious, "새 세션 만들기", "만들기", "세션을 만들고 있어요…",
             Colour::srgb(SeriousPalette::secondaryHex)}}) {
    SCOPED_TRACE(toString(c.theme));
    SheetFixture fixture(c.theme);
    const NewFriendSheet& sheet = *fixture.sheet;
    EXPECT_EQ(sheet.width(), 440);
    EXPECT_EQ(sheet.title()->text().toStdString(), c.title);
    EXPECT_EQ(sheet.title()->font(), themeFont(c.theme, 18, Weight::heavy));
    EXPECT_EQ(sheet.subtitle()->text().toStdString(), "고른 폴더에서 새 백그라운드 세션을 열어요.");
    EXPECT_EQ(sheet.subtitle()->palette().color(QPalette::WindowText), c.secondary);
    EXPECT_EQ(sheet.remoteControlNote()->palette().color(QPalette::WindowText), c.secondary);
    EXPECT_EQ(sheet.createButton()->text().toStdString(), c.create);
    EXPECT_EQ(sheet.progressLabel()->text().toStdString(), c.progress);
    EXPECT_EQ(sheet.folderLabel()->text().toStdString(), "아직 폴더를 고르지 않았어요");
    EXPECT_EQ(sheet.chooseButton()->text().toStdString(), "폴더 고르기…");
    EXPECT_EQ(sheet.nameField()->placeholderText().toStdString(), "예: 블로그-리뉴얼");
    EXPECT_EQ(sheet.remoteControlToggle()->text().toStdString(), "원격 제어 켜기");
    EXPECT_FALSE(sheet.remoteControlToggle()->isChecked());
    EXPECT_EQ(sheet.cancelButton()->text().toStdString(), "취소");
    // The sheet itself is shown, so these two tell that the lines are hidden on their own account
    // and not merely because their parent is.
    EXPECT_FALSE(sheet.failureLine()->isVisible());
    EXPECT_FALSE(sheet.progressLine()->isVisible());
    EXPECT_FALSE(sheet.createButton()->isEnabled());
  }
  // The same sheet changes its words when the theme changes. Nothing is drained or processed in
  // between, so the change must arrive within setTheme.
  SheetFixture fixture;
  fixture.model().settings().setTheme(AppTheme::serious);
  EXPECT_EQ(fixture.sheet->title()->text().toStdString(), "새 세션 만들기");
  EXPECT_EQ(fixture.sheet->createButton()->text().toStdString(), "만들기");
}

// Only spaces and tabs at the ends count as blank (Unicode's spaces among them); a line break
// is kept, as it is in the name the session gets.
TEST(NewFriendSheet, CreatesOnlyWithAFolderAndANameOfMoreThanSpacesAndTabs) {
  struct Case {
    const char* name;
    bool folder;
    bool enabled;
  };
  for (const Case& c :
       {Case{"blog", false, false}, Case{"", true, false}, Case{"   ", true, false},
        Case{" \t\u3000", true, false}, Case{" x ", true, true}, Case{"\n", true, true}}) {
    SCOPED_TRACE(c.name);
    SheetFixture fixture;
    fixture.sheet->nameField()->setText(QString::fromUtf8(c.name));
    if (c.folder) fixture.choose(fixture.blog);
    // Set again because choosing a folder fills an empty name: for the case "" with a folder, the
    // field holds "blog" by now, and the button would be enabled for the wrong reason.
    fixture.sheet->nameField()->setText(QString::fromUtf8(c.name));
    EXPECT_EQ(fixture.sheet->canCreate(), c.enabled);
    EXPECT_EQ(fixture.sheet->createButton()->isEnabled(), c.enabled);
  }
}

TEST(NewFriendSheet, AChosenFolderNamesOnlyAnEmptyName) {
  struct Case {
    const char* typed;
    const char* folder;
    const char* named;
  };
  // A closing slash must not make the suggested name empty. Two spaces stay as typed: they are too
  // little to create with, but the field is not empty, so the folder's name does not replace them.
  for (const Case& c : {Case{"", "", "blog"}, Case{"", "/", "blog"}, Case{"  ", "", "  "},
                        Case{"내 블로그", "", "내 블로그"}}) {
    SheetFixture fixture;
    fixture.sheet->nameField()->setText(QString::fromUtf8(c.typed));
    // The folder as the chooser may give it, with or without a closing slash.
    fixture.choose(fixture.blog + c.folder);
    // Only the suggested name ignores the closing slash; the folder is kept and shown just as the
    // chooser gave it.
    EXPECT_EQ(fixture.sheet->folder(), fixture.blog + c.folder);
    EXPECT_EQ(fixture.sheet->folderLabel()->text().toStdString(), fixture.blog + c.folder);
    EXPECT_EQ(fixture.sheet->nameField()->text().toStdString(), c.named);
    EXPECT_EQ(fixture.chooser.asked, std::vector<std::string>{"고르기"});
  }
  SheetFixture fixture;
  fixture.choose(fixture.blog);
  // A chooser without an answer stands for a cancelled one. The name is cleared first, so that a
  // folder wrongly applied again would show by filling it with "blog".
  fixture.chooser.answer.reset();
  fixture.sheet->nameField()->clear();
  fixture.sheet->chooseButton()->click();
  EXPECT_EQ(fixture.sheet->folder(), fixture.blog) << "a cancel changes nothing";
  EXPECT_EQ(fixture.sheet->nameField()->text(), "");
}

// Return creates from the input at that moment: the folder, the name without its blank ends and
// the switch; with remote control on, the name reaches the command.
TEST(NewFriendSheet, ReturnCreatesFromTheInputAsItStands) {
  SheetFixture fixture;
  QTest::keyClick(fixture.sheet->nameField(), Qt::Key_Return);
  EXPECT_FALSE(fixture.creating()) << "no folder, no creation";
  // Scripted before the creation starts, since the command's answer is asked for while the
  // executor drains at the latest.
  fixture.base.runner->respond = [](const FakeRunner::Call&) { return backgrounded(); };
  fixture.choose(fixture.blog);
  // Replaces the "blog" that choosing the folder filled in. The blanks round the x must be gone
  // from the command's arguments below.
  fixture.sheet->nameField()->setText(" x ");
  fixture.sheet->remoteControlToggle()->setChecked(true);
  QTest::keyClick(fixture.sheet->nameField(), Qt::Key_Return);
  // The executor has not been drained yet, so the creation is still in flight: progress shows, the
  // button is off and the sheet stays open.
  EXPECT_TRUE(fixture.creating());
  EXPECT_TRUE(fixture.sheet->progressLine()->isVisible());
  EXPECT_FALSE(fixture.sheet->createButton()->isEnabled()) << "one creation at a time";
  EXPECT_EQ(fixture.dismissed, 0);
  fixture.settle();
  const auto calls = fixture.base.runner->calls();
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].cwd, fixture.blog);
  EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"--bg", "--remote-control", "x"}));
  EXPECT_FALSE(fixture.creating());
  EXPECT_EQ(fixture.dismissed, 1) << "a success closes the sheet";
}

// A failed creation leaves the input and shows the model's text; the next sheet starts without
// it, until the next failure.
TEST(NewFriendSheet, AFailureStaysInItsSheetOnly) {
  SheetFixture fixture;
  fixture.base.runner->respond = [](const FakeRunner::Call&) {
    return CommandOutput{1, "no such flag\n"};
  };
  fixture.choose(fixture.blog);
  fixture.sheet->create();
  fixture.settle();
  // A creation has no session yet, so its failure is read with no id.
  const std::optional<std::string> failure = fixture.model().failure(std::nullopt);
  ASSERT_TRUE(failure);
  EXPECT_EQ(fixture.dismissed, 0);
  EXPECT_TRUE(fixture.sheet->failureLine()->isVisible());
  EXPECT_EQ(fixture.sheet->failureLabel()->text().toStdString(), *failure);
  EXPECT_EQ(fixture.sheet->nameField()->text(), "blog");
  EXPECT_EQ(fixture.sheet->folder(), fixture.blog);
  EXPECT_TRUE(fixture.sheet->createButton()->isEnabled()) << "to try again";

  fixture.sheet.reset();
  // The counter is connected before the next sheet opens, because it is that opening which clears
  // the old failure and gives the one signal expected.
  const SignalCount failures(&fixture.model(), &AppModel::failuresChanged);
  const std::unique_ptr<NewFriendSheet> reopened = fixture.open();
  EXPECT_EQ(fixture.model().failure(std::nullopt), std::nullopt);
  EXPECT_FALSE(reopened->failureLine()->isVisible());
  EXPECT_EQ(failures.count(), 1);
  // Hiding and showing the same sheet must not signal a second time when there is no failure left
  // to clear.
  reopened->hide();
  reopened->show();
  fixture.model().clearFailure("create");
  EXPECT_EQ(failures.count(), 1) << "nothing to clear, nothing signalled";
}

// A completion after the user cancelled, or after the sheet went, does nothing.
TEST(NewFriendSheet, ALateCompletionDoesNothing) {
  SheetFixture fixture;
  fixture.base.runner->respond = [](const FakeRunner::Call&) { return backgrounded(); };
  fixture.choose(fixture.blog);
  fixture.sheet->create();
  // Escape dismisses the sheet while the command is still pending. The fixture keeps the sheet
  // alive, so if its completion dismissed it again the count would become 2.
  QTest::keyClick(fixture.sheet->nameField(), Qt::Key_Escape);
  EXPECT_EQ(fixture.dismissed, 1);
  fixture.settle();
  EXPECT_EQ(fixture.dismissed, 1);

  fixture.sheet = fixture.open();
  fixture.choose(fixture.blog);
  fixture.sheet->create();
  // This time the sheet is destroyed before its creation ends, so the completion must neither
  // reach into it nor call its callback. The count stays at the 1 from the first half.
  fixture.sheet.reset();
  fixture.settle();
  EXPECT_EQ(fixture.dismissed, 1);
}

TEST(NewFriendSheet, DrawsItsFailureInTheLooksDangerColour) {
  useLightLook();
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    SCOPED_TRACE(toString(theme));
    SheetFixture fixture(theme);
    fixture.base.runner->respond = [](const FakeRunner::Call&) {
      return CommandOutput{1, "no such flag\n"};
    };
    fixture.choose(fixture.blog);
    fixture.sheet->create();
    fixture.settle();
    // The failure line has just appeared, so the layout is brought up to date before sizeHint is
    // read; the second round lays the sheet out at its new height, without which the label's place
    // would be out of date.
    QApplication::processEvents();
    fixture.sheet->resize(fixture.sheet->sizeHint());
    QApplication::processEvents();
    const QImage image = renderOverWhite(*fixture.sheet, 2);
    keepWidgetPicture(image, "new-friend-sheet-" + std::string(toString(theme)));
    // 440 points at two pixels each.
    EXPECT_EQ(image.width(), 880);
    const QColor danger =
        theme == AppTheme::dessert ? Theme::danger() : Colour::srgb(SeriousPalette::troubleHex);
    const QRect failure(fixture.sheet->failureLabel()->mapTo(fixture.sheet.get(), QPoint()),
                        fixture.sheet->failureLabel()->size());
    int dangerous = 0;
    // Half a point is one pixel of the image, so thin strokes are not stepped over. Edges of
    // letters blend with the background, hence a tolerance of 30 and a count in place of an exact
    // match.
    for (double x = failure.left(); x < failure.right(); x += 0.5)
      for (double y = failure.top(); y < failure.bottom(); y += 0.5)
        if (closeTo(pointColour(image, x, y), danger, 30)) ++dangerous;
    EXPECT_GT(dangerous, 10) << "the failure in the danger colour";
  }
}

// As the Corvel window shows it: a sheet of the content's 440 over the window, which its own
// cancel closes; Return without a folder leaves it up.
TEST(NewFriendSheet, StandsInASheetOverItsWindow) {
  ModelFixture base;
  FakeFolderChooser chooser;
  QWidget window;
  window.resize(1100, 760);
  window.show();
  int closed = 0;
  NewFriendSheet* content = nullptr;
  // A QPointer becomes null if the dialog is deleted, where a plain pointer would be left
  // dangling.
  const QPointer<QDialog> sheet = Prompts::presentSheet(
      [&](std::function<void()> close) {
        auto made = std::make_unique<NewFriendSheet>(base.model(), chooser, std::move(close));
        // Kept before the return gives up ownership. The pointer is good only while the dialog
        // keeps its content.
        content = made.get();
        return made;
      },
      window, [&] { ++closed; });
  QApplication::processEvents();
  EXPECT_EQ(sheet->width(), 440);
  EXPECT_EQ(sheet->size(), content->size());
  // Return typed in a dialog's field can also set off the dialog's default button, so this checks
  // that it neither creates nor closes anything.
  QTest::keyClick(content->nameField(), Qt::Key_Return);
  EXPECT_TRUE(sheet->isVisible());
  QTest::keyClick(content->nameField(), Qt::Key_Escape);
  EXPECT_FALSE(sheet->isVisible());
  // Escape could reach both the sheet's cancel and the dialog's own rejection; the window must
  // hear of the closing just once.
  EXPECT_EQ(closed, 1);
}

}  // namespace
