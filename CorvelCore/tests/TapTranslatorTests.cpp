/*
 * Feeds timed key events to TapTranslator and collects the times at which it reports a double tap
 * of Control. Each case gets a new translator, since the answer to an event depends on those fed
 * before it. The last test covers the clock that turns wrapping 32-bit milliseconds into seconds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Strip/TapTranslator.h"
#include "Time/WrappingMilliseconds.h"

namespace {

using Kind = TapEvent::Kind;

struct Case {
  std::string name;
  std::vector<TapEvent> events;
  // The times of the events that complete a double tap.
  std::vector<double> toggles;
};

std::vector<TapEvent> tap(double down, double up) {
  return {{Kind::controlPressed, down}, {Kind::controlReleased, up}};
}

// Keeps the parts in the order given and does not sort by time, so they have to be listed in time
// order.
std::vector<TapEvent> join(std::initializer_list<std::vector<TapEvent>> parts) {
  std::vector<TapEvent> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(TapTranslator, TogglesOnDoubleTapsOfControlAlone) {
  // A double tap is reported at the second release. A tap that comes too late is not lost but
  // starts a new pair: after the gap of 0.41 s, the tap at 0.51 pairs with the one at 0.8 and
  // gives 0.9.
  const std::vector<Case> cases = {
      {"two taps, then two more",
       join({tap(0, 0.2), tap(0.5, 0.7), tap(1.5, 1.6), tap(1.8, 1.9)}),
       {0.7, 1.9}},
      {"held 0.36 s", join({tap(0, 0.36), tap(0.5, 0.6)}), {}},
      {"second press 0.41 s after the release starts anew",
       join({tap(0, 0.1), tap(0.51, 0.6), tap(0.8, 0.9)}),
       {0.9}},
      {"with Shift held",
       join({{{Kind::modifierPressed, 0}},
             tap(0.1, 0.2),
             tap(0.3, 0.4),
             {{Kind::modifierReleased, 0.5}}}),
       {}},
      {"Shift pressed and released during each tap",
       {{Kind::controlPressed, 0},
        {Kind::modifierPressed, 0.05},
        {Kind::modifierReleased, 0.1},
        {Kind::controlReleased, 0.15},
        {Kind::controlPressed, 0.3},
        {Kind::modifierPressed, 0.32},
        {Kind::modifierReleased, 0.34},
        {Kind::controlReleased, 0.4}},
       {}},
      {"a letter between", join({tap(0, 0.1), {{Kind::keyPressed, 0.2}}, tap(0.3, 0.4)}), {}},
      {"a click between", join({tap(0, 0.1), {{Kind::clicked, 0.2}}, tap(0.3, 0.4)}), {}},
      {"a letter before the first tap does not matter",
       join({{{Kind::keyPressed, 0}}, tap(0.1, 0.2), tap(0.3, 0.4)}),
       {0.4}},
      {"a repeated press of the held key is no new press",
       {{Kind::controlPressed, 0},
        {Kind::controlPressed, 0.05},
        {Kind::controlReleased, 0.1},
        {Kind::controlReleased, 0.1},
        {Kind::controlPressed, 0.2},
        {Kind::controlReleased, 0.3}},
       {0.3}},
      {"both Control keys: one up, at the last release",
       {{Kind::controlPressed, 0},
        {Kind::controlPressed, 0.05},
        {Kind::controlReleased, 0.1},
        {Kind::controlReleased, 0.2},
        {Kind::controlPressed, 0.3},
        {Kind::controlReleased, 0.4}},
       {0.4}},
      {"a release before any press",
       join({{{Kind::controlReleased, 0}}, tap(0.1, 0.2), tap(0.3, 0.4)}),
       {0.4}},
  };
  for (const auto& c : cases) {
    TapTranslator translator;
    std::vector<double> toggles;
    for (const TapEvent& event : c.events)
      if (translator.feed(event)) toggles.push_back(event.time);
    // Exact comparison of doubles works here because the times are copied from the events and not
    // calculated.
    EXPECT_EQ(toggles, c.toggles) << c.name;
  }
}

TEST(WrappingMilliseconds, MeasuresAcrossTheWrapAndSmallStepsBack) {
  WrappingMilliseconds clock;
  const double before = clock.seconds(0xFFFFFF00u);  // 256 ms before the wrap
  EXPECT_NEAR(clock.seconds(0xFFFFFF00u + 56) - before, 0.056, 1e-9);
  // The stamp is 144, so 256 ms up to the wrap and 144 ms after it make 0.4 s.
  EXPECT_NEAR(clock.seconds(200 - 56) - before, 0.4, 1e-9);
  // An event a little out of order is an earlier time, not a wrap.
  const double late = clock.seconds(1000);
  // Taken as an unsigned difference, ten milliseconds back would be almost 50 days ahead. The
  // check after it shows that the step back does not shift later times.
  EXPECT_NEAR(clock.seconds(990) - late, -0.01, 1e-9);
  EXPECT_NEAR(clock.seconds(1200) - late, 0.2, 1e-9);
}

}  // namespace
