#pragma once

#include <optional>

#include "Motion/DampedSpring.h"

// Where the strip is in folding into its badge or coming back out of it. Starts are art times
// (seconds since 2001-01-01), as are the times the curves are read at.
class FoldPhase {
 public:
  enum class Kind { folding, unfolding, none };

  // gather 0 is a cell at home, 1 a cell that has reached the badge.
  struct Progress {
    double gather = 0;
    double opacity = 1;
    bool operator==(const Progress&) const = default;
  };

  struct Leaving {
    double scale = 1;
    double opacity = 1;
    bool operator==(const Leaving&) const = default;
  };

  static constexpr DampedSpring unfoldSpring{0.32, 0.62};
  // How long the unfold spring rings before it stays within a thousandth of home.
  static const double unfoldSettlingDuration;

  constexpr FoldPhase() = default;
  static constexpr FoldPhase folding(double start) { return FoldPhase(Kind::folding, start); }
  static constexpr FoldPhase unfolding(double start) { return FoldPhase(Kind::unfolding, start); }
  static constexpr FoldPhase none() { return FoldPhase(); }

  // How long a phase of `count` cells plays; none lasts no time.
  static double duration(Kind kind, int count, bool reduceMotion);

  Kind kind() const { return kind_; }
  // 0 for none.
  double start() const { return start_; }

  // The cell at `index` of the fold order among `count` cells at art time `now`. Folding runs
  // from the last place, unfolding from the first; under reduce motion cells only fade.
  Progress progress(int index, int count, double now, bool reduceMotion) const;

  // The badge fading out while the strip unfolds; none once it has gone, and in every other
  // phase.
  std::optional<Leaving> leavingBadge(double now, bool reduceMotion) const;

  bool operator==(const FoldPhase&) const = default;

 private:
  constexpr FoldPhase(Kind kind, double start) : kind_(kind), start_(start) {}

  Kind kind_ = Kind::none;
  double start_ = 0;
};
