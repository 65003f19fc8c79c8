/*
 * Checks the paint counter at both ends: what it writes to its file for given durations, and what
 * an overlay view feeds it while painting. The tests open a counter on a path in a temporary
 * directory, add durations or render a view, then read the file back as 64-bit words. The counter
 * may still be open when the file is read, so each paint must show there without a close. The
 * environment test sets and clears a process-wide variable, and leaves it unset at its end.
 */
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "Strip/Picture/OverlayView.h"
#include "Strip/Picture/PaintStats.h"
#include "StripFixture.h"
#include "TempDir.h"

namespace {

using namespace std::chrono_literals;

// The file as the benchmark reads it: the paints, their nanoseconds, the bins, then the kept
// frames' bytes, lookups and hits.
std::vector<std::uint64_t> words(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The vector starts as zeros, so a short file would look like empty bins. The byte count checked
  // after the read tells the two apart.
  std::vector<std::uint64_t> read(2 + PaintStats::bins + 3);
  in.read(reinterpret_cast<char*>(read.data()),
          static_cast<std::streamsize>(read.size() * sizeof(std::uint64_t)));
  EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(read.size() * sizeof(std::uint64_t)));
  return read;
}

TEST(PaintStats, EachPaintGoesIntoTheBinOfItsTimeTheLongestIntoTheLast) {
  struct Case {
    std::chrono::nanoseconds took;
    std::size_t bin;
  };
  // Bins are 10 µs wide and the time is rounded down: 2'345 µs / 10 µs = 234.5 goes into bin 234.
  // A negative time goes into the first bin and a time past the range into the last.
  const std::array cases{Case{0ns, 0},
                         Case{9'999ns, 0},
                         Case{10us, 1},
                         Case{2'345us, 234},
                         Case{99'999'999ns, PaintStats::bins - 1},
                         Case{3s, PaintStats::bins - 1},
                         Case{-5us, 0}};
  TempDir temp;
  const auto file = temp.path() / "paints";
  auto stats = PaintStats::open(file);
  ASSERT_TRUE(stats);
  for (const Case& c : cases) stats->add(c.took);

  const std::vector<std::uint64_t> read = words(file);
  EXPECT_EQ(read[0], cases.size());
  // The 0 ns and -5 µs paints add nothing to the sum, though both count as paints.
  EXPECT_EQ(read[1], 9'999u + 10'000u + 2'345'000u + 99'999'999u + 3'000'000'000u);
  std::vector<std::uint64_t> expected(PaintStats::bins);
  for (const Case& c : cases) ++expected[c.bin];
  EXPECT_EQ(std::vector<std::uint64_t>(read.begin() + 2, read.begin() + 2 + PaintStats::bins),
            expected);
}

TEST(PaintStats, OpeningStartsFromZeroAndAnUnwritablePlaceGivesNone) {
  TempDir temp;
  const auto file = temp.path() / "paints";
  // The counter lives only for this statement, but its file stays behind with one paint in it for
  // the next opening to clear.
  PaintStats::open(file)->add(1ms);
  ASSERT_TRUE(PaintStats::open(file));
  const std::vector<std::uint64_t> read = words(file);
  EXPECT_TRUE(std::ranges::all_of(read, [](std::uint64_t word) { return word == 0; }));
  EXPECT_FALSE(PaintStats::open(temp.path() / "missing" / "paints"));
}

TEST(PaintStats, OnlyTheVariableSwitchesItOn) {
  TempDir temp;
  const auto file = temp.path() / "paints";
  ::unsetenv(PaintStats::variable);
  EXPECT_FALSE(PaintStats::fromEnvironment());
  ::setenv(PaintStats::variable, "", 1);
  // An empty value counts as unset.
  EXPECT_FALSE(PaintStats::fromEnvironment());
  ::setenv(PaintStats::variable, file.c_str(), 1);
  EXPECT_TRUE(PaintStats::fromEnvironment());
  ::unsetenv(PaintStats::variable);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(PaintStats, TheViewCountsAndTimesEachOfItsPaints) {
  TempDir temp;
  const auto file = temp.path() / "paints";
  double clock = 100;
  // The view reads the clock by reference, so assigning to it later moves the view's time.
  OverlayView view([&clock] { return clock; });
  const OverlayContent strip =
      StripFixture::content({StripFixture::friendNamed("a", "푸딩이", CorvelState::working())});
  view.setContent(strip);
  view.resize(static_cast<int>(strip.placement.panelFrame.width()),
              static_cast<int>(strip.placement.panelFrame.height()));
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  // This paint comes before the counter is attached and must not show up in the count of two.
  view.render(&image);
  view.countPaints(PaintStats::open(file));
  view.render(&image);
  clock = 100.5;
  view.render(&image);

  const std::vector<std::uint64_t> read = words(file);
  EXPECT_EQ(read[0], 2u) << "only the paints after it was switched on";
  EXPECT_GT(read[1], 0u);
  const CharacterFrames::Store::Stats kept = view.frames().stats();
  EXPECT_GT(kept.bytes, 0u) << "the working pudding's frames are kept";
  EXPECT_EQ(read[2 + PaintStats::bins], kept.bytes);
  EXPECT_EQ(read[3 + PaintStats::bins], kept.lookups);
  EXPECT_EQ(read[4 + PaintStats::bins], kept.hits);
  // A null counter detaches the old one, so the next render leaves the file at two paints.
  view.countPaints(nullptr);
  view.render(&image);
  EXPECT_EQ(words(file)[0], 2u);
}

}  // namespace
