/*
 * Computes how the strip's parts stand at a given moment while it folds, unfolds or rests. Nothing
 * is stored here: each answer comes from the content, the transitions and the time passed in.
 * foldOrder ranks the cells and foldPose turns a cell's rank into its place, size and opacity.
 * foldButtonPose and bubbleLineOpacity follow a transition where there is one, and otherwise fall
 * back on whether the strip is moving.
 */
#include "Strip/Picture/StripMotion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace StripMotion {
namespace {

constexpr double smallestFoldScale = 0.01;
constexpr double foldShrink = 0.85;
constexpr double spunRotation = -200;
constexpr double lineFade = 0.2;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool isRunning(const std::optional<StripTransition>& transition, double now) {
  return transition && transition->isRunning(now);
}

}  // namespace

// The result is indexed by cell and holds its place in the fold, the farthest from the target
// first: distances 50, 120 and 80 give 2, 0, 1. It is empty when there is a badge, no end cell or
// no target.
std::vector<int> foldOrder(const OverlayContent& content) {
  const OverlayPlacement& placement = content.placement;
  const std::optional<Rect> target = content.foldTarget();
  if (placement.badge || !placement.endCellIndex() || !target) return {};
  const Point centre = target->centre();
  const std::size_t count = placement.cells.size();
  std::vector<std::size_t> byDistance(count);
  std::iota(byDistance.begin(), byDistance.end(), 0);
  std::vector<double> distances(count);
  for (std::size_t i = 0; i < count; ++i)
    distances[i] = distance(content.characterRect(i).centre(), centre);
  // A stable sort keeps cells at equal distances in strip order, so the ranking does not vary.
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [&](std::size_t a, std::size_t b) { return distances[a] > distances[b]; });
  std::vector<int> order(count);
  for (std::size_t place = 0; place < count; ++place)
    order[byDistance[place]] = static_cast<int>(place);
  return order;
}

Pose foldPose(const OverlayContent& content, std::size_t cell, const std::vector<int>& order,
              double now) {
  const Point home = content.characterRect(cell).centre();
  const std::optional<Rect> target = content.foldTarget();
  if (!content.isMoving() || content.placement.badge || !content.placement.endCellIndex() ||
      !target)
    return {home, 1, 1};
  // A cell missing from the order, as when the order is empty, takes place 0.
  const int place = cell < order.size() ? order[cell] : 0;
  const FoldPhase::Progress progress =
      content.fold.progress(place, static_cast<int>(content.placement.cells.size()), now,
                            content.environment.reduceMotion);
  const Point goal = target->centre();
  const double g = progress.gather;
  // At a gather of 0.5 the character is halfway to the target at scale 0.575, and at 1 it is at
  // 0.15. The floor of 0.01 matters only if gather runs past about 1.16, and keeps the scale
  // positive.
  return {{home.x + g * (goal.x - home.x), home.y + g * (goal.y - home.y)},
          std::max(1 - foldShrink * g, smallestFoldScale),
          progress.opacity};
}

double hintOpacity(const OverlayContent& content, double now) {
  const double d = content.environment.reduceMotion ? 0.2 : 0.15;
  // Before the start t is negative, so a folding hint is still full and an unfolding one still
  // hidden.
  const double t = (now - content.fold.start()) / d;
  switch (content.fold.kind()) {
    case FoldPhase::Kind::folding:
      return t <= 0 ? 1 : 1 - std::min(t, 1.0);
    case FoldPhase::Kind::unfolding:
      return std::clamp(t, 0.0, 1.0);
    case FoldPhase::Kind::none:
      break;
  }
  return 1;
}

bool foldButtonShown(const OverlayContent& content) {
  return content.showFoldButton && !content.isMoving();
}

bool foldButtonSpins(const OverlayContent& content) {
  return content.theme == AppTheme::dessert && content.isMoving() &&
         !content.environment.reduceMotion;
}

HiddenButton hiddenButton(const OverlayContent& content) {
  const bool spins = foldButtonSpins(content);
  // The later lines override the earlier ones: a spin sets its own scale, and reduced motion sets
  // 1, which leaves only the fade. Rotation is then 0 as well, since foldButtonSpins is false
  // under reduced motion.
  double scale = content.theme == AppTheme::dessert ? 0.5 : 0.7;
  if (spins) scale = 0.15;
  if (content.environment.reduceMotion) scale = 1;
  return {scale, spins ? spunRotation : 0};
}

StripTransition foldButtonTransition(const OverlayContent& content, bool shown, double start) {
  const double from = shown ? 0 : 1;
  const double to = shown ? 1 : 0;
  // The order matters: reduced motion comes before any theme, and a spin before the spring.
  if (content.environment.reduceMotion) return {start, from, to, StripTransition::easeOut(0.2)};
  if (foldButtonSpins(content)) return {start, from, to, StripTransition::easeIn(0.22)};
  if (shown && content.theme == AppTheme::dessert)
    return {start, from, to, DampedSpring{0.35, 0.5}};
  return {start, from, to, StripTransition::easeOut(0.15)};
}

ButtonPose foldButtonPose(const OverlayContent& content, const Transitions& transitions,
                          double now) {
  const bool shown = foldButtonShown(content);
  const double p = transitions.foldButton ? transitions.foldButton->value(now) : (shown ? 1 : 0);
  // The hidden pose comes from the transition while there is one, because hiddenButton depends on
  // whether the strip is moving and could change halfway, making the button jump.
  const HiddenButton hidden =
      transitions.foldButton ? transitions.foldButtonHidden : hiddenButton(content);
  // Only the opacity is clamped. Scale and rotation follow p even outside 0 to 1: from a hidden
  // scale of 0.5, p = 1.1 gives 1.05.
  return {hidden.scale + (1 - hidden.scale) * p, hidden.rotation * (1 - p),
          std::clamp(p, 0.0, 1.0)};
}

double bubbleLineOpacity(const OverlayContent& content, const Transitions& transitions,
                         double now) {
  if (transitions.bubbleLine) return std::clamp(transitions.bubbleLine->value(now), 0.0, 1.0);
  return content.isMoving() ? 0 : 1;
}

StripTransition bubbleLineTransition(bool still, double start) {
  // The line fades in when the strip comes to rest and out when it starts to move.
  return {start, still ? 0.0 : 1.0, still ? 1.0 : 0.0, StripTransition::easeOut(lineFade)};
}

bool runsEveryFrame(const OverlayContent& content, const Transitions& transitions, double now) {
  if (content.isMoving() || isRunning(transitions.bubbleLine, now) ||
      isRunning(transitions.foldButton, now))
    return true;
  // Pausing holds back only the badge's arrival; the fold and the two transitions above ask for
  // frames regardless.
  return content.placement.badge && isRunning(transitions.badgeArrival, now) &&
         !content.environment.paused;
}

}  // namespace StripMotion
