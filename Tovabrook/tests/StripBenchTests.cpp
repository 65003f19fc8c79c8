/*
 * Checks the fixed material of the strip benchmark, twenty made-up friends and seven cases, and
 * the text it prints. friends() is the base list and oneAttention() a calmer variant of it;
 * content() combines a case, a size and a time into the strip to draw, and run() prints the header
 * and then a line for each case. Timings differ from run to run, so the output of run() is matched
 * by its form, and exact numbers are checked through line(). Expectations go by position, so
 * reordering the friends or the cases changes what is compared.
 */
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "Characters/CharacterID.h"
#include "Picture/OffscreenImage.h"
#include "Render/StripBench.h"
#include "Strip/Picture/StripPicture.h"
#include "WidgetPictures.h"

namespace {

using Calm = StripBench::Case::Calm;

TEST(StripBench, TwentyFriendsOfEveryDessertInTenStates) {
  const auto friends = StripBench::friends();
  ASSERT_EQ(friends.size(), 20u);
  // Indexed by the friend's position below, so it has to hold at least twenty characters.
  const auto drawn = CharacterID::drawn();
  std::set<CorvelState::Kind> kinds;
  for (std::size_t i = 0; i < friends.size(); ++i) {
    EXPECT_EQ(friends[i].id, "bench-" + std::to_string(i));
    EXPECT_EQ(friends[i].name, "친구 " + std::to_string(i + 1));
    EXPECT_EQ(friends[i].cwd, "/tmp");
    // The second part runs through 0 to 4 again and again: friend 7 gets 7 % 5 = 2.
    EXPECT_EQ(friends[i].character, (CharacterAssignment{drawn[i], static_cast<int>(i % 5)}));
    kinds.insert(friends[i].state.kind());
  }
  // A set, so repeated kinds count once: twenty friends share ten kinds.
  EXPECT_EQ(kinds.size(), 10u);
  EXPECT_FALSE(kinds.contains(CorvelState::Kind::scheduled));
  EXPECT_EQ(friends[0].state, CorvelState::needsAttention(AttentionKind::approval, "Bash"));
  EXPECT_EQ(friends[1].state, CorvelState::needsAttention(AttentionKind::answer, "질문"));
  EXPECT_EQ(friends[2].state, CorvelState::trouble("rate limit"));
  for (const std::size_t busy : {4u, 5u, 13u, 14u, 18u})
    EXPECT_EQ(friends[busy].state, CorvelState::working()) << busy;
  EXPECT_EQ(friends[3].state, CorvelState::longRunning());
}

TEST(StripBench, OnlyTheFirstFriendStaysUrgentInTheOneAttentionList) {
  const auto all = StripBench::friends();
  const auto one = StripBench::oneAttention();
  ASSERT_EQ(one.size(), all.size());
  EXPECT_EQ(one[0], all[0]);
  // Friends 1 and 2, who wait for an answer and are in trouble in the full list, are done here.
  // That leaves friend 0 as the one call for attention; the others must stay equal so that the two
  // lists differ in nothing else.
  EXPECT_EQ(one[1].state, CorvelState::done());
  EXPECT_EQ(one[2].state, CorvelState::done());
  for (std::size_t i = 3; i < all.size(); ++i) EXPECT_EQ(one[i], all[i]) << i;
}

TEST(StripBench, TheHeaderNamesTheCellAndTheNamedStripsPanel) {
  struct Case {
    StripSize size;
    std::string header;
  };
  const std::string start = "desktop strip (names on unless noted), 20 friends at ";
  // The panel does not simply grow with the cell: medium is wider than large, 1512 against 1048,
  // but lower, 156 against 282. Each size is therefore spelled out.
  for (const Case& c : std::vector<Case>{
           {StripSize::small, "48pt (small), ImageRenderer scale 2, panel 1208×135pt"},
           {StripSize::medium, "64pt (medium), ImageRenderer scale 2, panel 1512×156pt"},
           {StripSize::large, "80pt (large), ImageRenderer scale 2, panel 1048×282pt"}})
    EXPECT_EQ(StripBench::header(c.size), start + c.header);
}

TEST(StripBench, NamesOffLeavesNoRoomForLabels) {
  struct Case {
    StripSize size;
    double labelHeight;
  };
  // Each label height is 5/16 of the cell size in the header: 48 gives 15, 64 gives 20 and 80
  // gives 25.
  for (const Case& c :
       std::vector<Case>{{StripSize::small, 15}, {StripSize::medium, 20}, {StripSize::large, 25}}) {
    EXPECT_EQ(StripBench::placement(c.size, true).labelHeight, c.labelHeight);
    EXPECT_EQ(StripBench::placement(c.size, false).labelHeight, 0);
    EXPECT_EQ(StripBench::placement(c.size, true).cells.size(), 20u);
  }
}

TEST(StripBench, TheCasesCalmWhomTheirLabelsSay) {
  ASSERT_EQ(StripBench::cases.size(), 7u);
  std::set<std::string> allButFirst;
  // The ids follow the "bench-" pattern of friends(). Starting at 1 leaves out bench-0, the friend
  // that stays urgent.
  for (int i = 1; i < 20; ++i) allButFirst.insert("bench-" + std::to_string(i));
  std::set<std::string> everyone = allButFirst;
  everyone.insert("bench-0");
  // One set for each entry of StripBench::cases, in its order: nobody is calm in cases 0, 1 and 5,
  // all but the first friend in 2 and 6, and everyone in 3 and 4. A case added or moved there
  // needs the same change here.
  const std::vector<std::set<std::string>> calm{{},       {}, allButFirst, everyone,
                                                everyone, {}, allButFirst};
  for (std::size_t i = 0; i < StripBench::cases.size(); ++i) {
    const auto& benchCase = StripBench::cases[i];
    const OverlayContent strip = StripBench::content(benchCase, StripSize::medium, 1000.25);
    EXPECT_EQ(strip.calm, calm[i]) << benchCase.label;
    EXPECT_EQ(strip.environment.frozenTime, 1000.25) << benchCase.label;
    // 20 is the label height of the medium size, which this loop uses throughout.
    EXPECT_EQ(strip.placement.labelHeight, benchCase.names ? 20 : 0) << benchCase.label;
    EXPECT_EQ(strip.friends,
              benchCase.oneAttention ? StripBench::oneAttention() : StripBench::friends());
  }
}

TEST(StripBench, ALineGivesTheMeanWithTwoDecimalsAndThePoint) {
  // Total milliseconds, then frames: 37 / 3 = 12.333 is printed as 12.33. A mean too small for two
  // decimals is printed as 0.00, and a single frame still reads "frames".
  EXPECT_EQ(StripBench::line("strip, all calm", 37, 3),
            "strip, all calm\t12.33 ms/frame\t(3 frames)");
  EXPECT_EQ(StripBench::line("x", 0.004, 1), "x\t0.00 ms/frame\t(1 frames)");
}

TEST(StripBench, ASmokeRunPrintsTheHeaderAndSevenLinesInOrder) {
  std::ostringstream out;
  // One frame a case keeps the test quick, and the form below expects that count.
  EXPECT_EQ(StripBench::run(1, StripSize::small, out), 0);
  const QStringList lines = QString::fromStdString(out.str()).split('\n');
  // The header, seven cases and the empty piece that split() gives after the final newline: 1 + 7
  // + 1 = 9.
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0].toStdString(), StripBench::header(StripSize::small));
  const QRegularExpression form("^(.+)\t[0-9]+\\.[0-9]{2} ms/frame\t\\(1 frames\\)$");
  for (std::size_t i = 0; i < StripBench::cases.size(); ++i) {
    const auto match = form.match(lines[static_cast<qsizetype>(i) + 1]);
    ASSERT_TRUE(match.hasMatch()) << lines[static_cast<qsizetype>(i) + 1].toStdString();
    EXPECT_EQ(match.captured(1).toStdString(), StripBench::cases[i].label);
  }
  EXPECT_EQ(lines[8], "");
}

TEST(StripBench, TheStripCaseDrawsEveryFriendInItsCell) {
  const OverlayContent strip = StripBench::content(StripBench::cases[0], StripSize::medium, 1000);
  // Scale 1 makes a pixel a point, so the cell positions can be used as pixel positions below.
  auto image = OffscreenImage::blank(
      QSizeF(strip.placement.panelFrame.width(), strip.placement.panelFrame.height()), 1);
  ASSERT_TRUE(image);
  {
    // The painter lives inside these braces so that painting has ended before the image is kept
    // and read.
    QPainter painter(&*image);
    StripPicture::paintStrip(painter, strip, {}, 1000);
  }
  keepWidgetPicture(*image, "strip-bench-medium");
  for (std::size_t i = 0; i < 20; ++i) {
    const Rect cell = strip.characterRect(i);
    // Looks at the middle of each cell for something nearly opaque, above 200 of 255. The colour
    // is left open, since the characters differ.
    EXPECT_GT(qAlpha(image->pixel(static_cast<int>(cell.midX()), static_cast<int>(cell.midY()))),
              200)
        << i;
  }
}

}  // namespace
