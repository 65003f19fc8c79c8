/*
 * Times how long strip frames take to draw, one table line per case. `run` draws each case frame
 * by frame through `frame`, which asks `content` for the friends, placement and calm set of that
 * moment and then paints either the whole strip or a bare row of characters. The content is made
 * anew for every frame, so its cost is part of the measured time. Friends, states and screen are
 * fixed, which leaves the size and the frame count as the inputs.
 */
#include "Render/StripBench.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "Characters/CharacterID.h"
#include "Picture/OffscreenImage.h"
#include "Strip/Controller/StripLayout.h"
#include "Strip/Picture/OverlayView.h"
#include "Strip/ScreenInfo.h"
#include "View/CharacterView.h"

namespace StripBench {

namespace {

// The made-up screen, 1512 by 982 points, with a Dock 70 points high at the bottom.
const ScreenInfo screen{std::nullopt, Rect(0, 0, 1512, 982), Rect(0, 70, 1512, 888)};
constexpr int count = 20;
constexpr double hiddenInset = 8;

// A fixed mix of states by position. Position 0 has to keep its approval, as `oneAttention` leaves
// that friend alone.
CorvelState stateOf(int index) {
  switch (index) {
    case 0:
      return CorvelState::needsAttention(AttentionKind::approval, "Bash");
    case 1:
      return CorvelState::needsAttention(AttentionKind::answer, "질문");
    case 2:
      return CorvelState::trouble("rate limit");
    case 3:
      return CorvelState::longRunning();
    case 6:
    case 19:
      return CorvelState::newFriend();
    case 7:
    case 8:
    case 15:
      return CorvelState::done();
    case 9:
    case 16:
      return CorvelState::drowsy();
    case 10:
    case 17:
      return CorvelState::asleep();
    case 11:
      return CorvelState::deepSleep();
    case 12:
      return CorvelState::unknown();
    default:  // 4, 5, 13, 14 and 18
      return CorvelState::working();
  }
}

std::string fixed2(double value) {
  char text[64];
  // to_chars ignores the locale, so 3.14159 reads "3.14" with a point everywhere.
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return std::string(text, written.ptr);
}

// The picture of the case's content at art time t, at the scale, or none.
std::optional<QImage> frame(const Case& benchCase, StripSize size, double t, double scale) {
  const OverlayContent strip = content(benchCase, size, t);
  if (!benchCase.charactersOnly) {
    // The null image that stands for a failure becomes an empty optional, matching the other
    // branch.
    QImage image = OverlayView::picture(strip, {}, t, scale);
    if (image.isNull()) return std::nullopt;
    return image;
  }
  // One square cell per friend and no strip around them: at a cell of 40 points, 20 friends make
  // 800 by 40, and the friend at index 3 starts at x = 120.
  const double cell = strip.placement.cell;
  auto image =
      OffscreenImage::blank(QSizeF(cell * static_cast<double>(strip.friends.size()), cell), scale);
  if (!image) return std::nullopt;
  QPainter painter(&*image);
  for (std::size_t i = 0; i < strip.friends.size(); ++i) {
    const Friend& one = strip.friends[i];
    // A copy for each friend, so one friend's calm flag does not carry over to the next.
    ArtEnvironment environment = strip.environment;
    environment.calmMotion = strip.isCalm(one.id);
    CharacterView(one.character, one.state, cell)
        .paint(painter, QPointF(cell * static_cast<double>(i), 0), t, environment);
  }
  return image;
}

}  // namespace

// The strip cases with names off differ from their partners only in the last flag, so comparing
// the two lines shows what the names cost.
const std::array<Case, 7> cases{{
    {"strip, all full motion", false, Case::Calm::none, false, true},
    {"strip, all full motion, names off", false, Case::Calm::none, false, false},
    {"strip, 1 attention + 13 calm", true, Case::Calm::allButUrgent, false, true},
    {"strip, all calm", true, Case::Calm::all, false, true},
    {"strip, all calm, names off", true, Case::Calm::all, false, false},
    {"characters only, all full", false, Case::Calm::none, true, true},
    {"characters only, 1 attention + 13 calm", true, Case::Calm::allButUrgent, true, true},
}};

std::vector<Friend> friends() {
  const auto drawn = CharacterID::drawn();
  std::vector<Friend> made;
  for (int i = 0; i < count; ++i)
    made.push_back(Friend{.id = "bench-" + std::to_string(i),
                          .name = "친구 " + std::to_string(i + 1),
                          .cwd = "/tmp",
                          .character = {drawn[static_cast<std::size_t>(i) % drawn.size()], i % 5},
                          .state = stateOf(i)});
  return made;
}

std::vector<Friend> oneAttention() {
  std::vector<Friend> made = friends();
  // Starts at 1 to keep the first friend's request; every other urgent friend becomes done, and
  // the rest keep their states.
  for (std::size_t i = 1; i < made.size(); ++i)
    if (made[i].state.isUrgent()) made[i].state = CorvelState::done();
  return made;
}

// Goes through the real strip layout for the made-up screen, so the result does not depend on the
// display of the machine that runs it.
OverlayPlacement placement(StripSize size, bool names) {
  StripShape shape;
  shape.names = names;
  shape.size = size;
  shape.bodyDrop = 0;
  return StripLayout::unfolded(screen, shape, AppTheme::dessert, count, std::nullopt, Size{},
                               hiddenInset);
}

std::string header(StripSize size) {
  // Measured with names on, whatever the single cases use; the casts drop fractions, so 812.9
  // prints as 812.
  const Rect panel = placement(size, true).panelFrame;
  return "desktop strip (names on unless noted), 20 friends at " +
         std::to_string(static_cast<std::int64_t>(size.cell())) + "pt (" +
         std::string(toString(size)) + "), ImageRenderer scale 2, panel " +
         std::to_string(static_cast<std::int64_t>(panel.width())) + "\u00d7" +
         std::to_string(static_cast<std::int64_t>(panel.height())) + "pt";
}

OverlayContent content(const Case& benchCase, StripSize size, double t) {
  OverlayContent strip;
  strip.friends = benchCase.oneAttention ? oneAttention() : friends();
  strip.placement = placement(size, benchCase.names);
  // Runs after the friends are chosen, since their states decide who is calm. Calm::none matches
  // neither test and leaves the set empty.
  for (const Friend& one : strip.friends)
    if (benchCase.calm == Case::Calm::all ||
        (benchCase.calm == Case::Calm::allButUrgent && !one.state.isUrgent()))
      strip.calm.insert(one.id);
  strip.theme = AppTheme::dessert;
  strip.environment.frozenTime = t;
  return strip;
}

std::string line(std::string_view label, double milliseconds, std::int64_t frames) {
  // Takes the total for all frames: 250 ms over 100 frames prints 2.50. `frames` must not be zero.
  return std::string(label) + "\t" + fixed2(milliseconds / static_cast<double>(frames)) +
         " ms/frame\t(" + std::to_string(frames) + " frames)";
}

std::int64_t run(std::int64_t frames, StripSize size, std::ostream& out) {
  out << header(size) << "\n";
  std::int64_t missing = 0;
  for (const Case& benchCase : cases) {
    // One untimed frame at scale 1, so that work done only on first use stays out of the figure;
    // its result is ignored.
    frame(benchCase, size, 0, 1);
    // A steady clock never jumps when the system time is adjusted.
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t n = 0; n < frames; ++n)
      if (!frame(benchCase, size, 1000 + static_cast<double>(n) / 30, 2)) ++missing;
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    out << line(benchCase.label, elapsed.count(), frames) << "\n";
  }
  out.flush();
  return missing;
}

}  // namespace StripBench
