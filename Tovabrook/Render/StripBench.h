#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Friends/Friend.h"
#include "Strip/OverlayPlacement.h"
#include "Strip/Picture/OverlayContent.h"
#include "Strip/StripSize.h"

// How long the strip's picture function takes for twenty made-up friends on a made-up screen
// with a Dock at the bottom, frame after frame, in seven cases.
namespace StripBench {

// The twenty friends in ten of the states, in index order.
std::vector<Friend> friends();
// The same, with only the first friend urgent: the others in trouble or waiting are done.
std::vector<Friend> oneAttention();

// The strip's own placement of the twenty, with name tags or without.
OverlayPlacement placement(StripSize size, bool names);

// The table's first line: the size and the panel with name tags.
std::string header(StripSize size);

struct Case {
  enum class Calm { none, allButUrgent, all };

  std::string_view label;
  bool oneAttention;
  Calm calm;
  bool charactersOnly;
  bool names;
};
extern const std::array<Case, 7> cases;

// The case's strip at art time t.
OverlayContent content(const Case& benchCase, StripSize size, double t);

// "<label>\t<ms>.<2 digits> ms/frame\t(<frames> frames)", with a point whatever the locale.
std::string line(std::string_view label, double milliseconds, std::int64_t frames);

// Times every case over `frames` frames, writing the header and a line per case to `out`; the
// number of frames that gave no picture, which still count in the times.
std::int64_t run(std::int64_t frames, StripSize size, std::ostream& out);

}  // namespace StripBench
