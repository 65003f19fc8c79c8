/*
 * Computes the effects' positions and opacities as pure functions of time, sheet number and busy
 * level, with no state between calls. Cycles are built from wave or from a phase passed through
 * wrap.
 */
#include "Map/MapMotion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace MapMotion {
namespace {

constexpr std::array heatStrengths{0.0, 0.12, 0.26};
constexpr std::array candidates{0, 4, 9};
constexpr std::array haloStrengths{0.0, 0.35, 0.6};
constexpr std::array<std::uint32_t, 3> meterColours{0x8FD18F, 0xFFB347, 0xFF6B6B};

constexpr double sheetPeriod = 2.8;
constexpr double sheetFadeIn = 0.15;
constexpr double steamPeriod = 1.4;

// Clamping keeps the table lookups in bounds: −1 reads as 0 and 7 as 2.
std::size_t level(int busy) { return static_cast<std::size_t>(std::clamp(busy, 0, 2)); }

// From 0 to 1 and back to 0 over each period.
double wave(double t, double period) {
  // With a period of 2.4, t = 0.6 gives 0.5 and t = 1.2 gives 1.
  return (1 - std::cos(2 * std::numbers::pi * std::fmod(t, period) / period)) / 2;
}

double stillTurn(int k) { return (23 * k) % 50 - 20; }

}  // namespace

double heatStrength(int busy) { return heatStrengths[level(busy)]; }
int paperCandidates(int busy) { return candidates[level(busy)]; }
double haloStrength(int busy) { return haloStrengths[level(busy)]; }
std::uint32_t meterColour(int busy) { return meterColours[level(busy)]; }

double pulse(double t) { return wave(t, 2.4); }
double heatWave(double t) { return wave(t, 3.2); }
double wrap(double phase) { return phase < 0 ? phase + 1 : phase; }

Sheet sheetStart(int k) {
  // The remainders scatter the sheets without a random source: sheet 5 starts at x = 265 % 220 +
  // 14 = 59, y = 485 % 260 + 120 = 345.
  return {static_cast<double>((53 * k) % 220 + 14), static_cast<double>((97 * k) % 260 + 120), 0,
          1};
}

Sheet floatingSheet(int k, double t) {
  // Each sheet starts 0.37 seconds after the one before; at t = 0 sheet 1 has phase −0.132, which
  // wraps to 0.868.
  const double h = wrap(std::fmod(t - std::fmod(0.37 * k, sheetPeriod), sheetPeriod) / sheetPeriod);
  const double q = h * h;
  const Sheet start = sheetStart(k);
  // The 0.85 is 1 − sheetFadeIn and must change with it, or the sheet would not end at opacity 0.
  const double opacity = h < sheetFadeIn ? h / sheetFadeIn : 1 - (h - sheetFadeIn) / 0.85;
  return {start.x + 18 * q, start.y - 70 * q, 50 * q, opacity};
}

Sheet stillSheet(int k) {
  const Sheet start = sheetStart(k);
  return {start.x, start.y, stillTurn(k), 0.8};
}

double heatOpacity(int busy, double t) { return (0.45 * heatWave(t) + 0.35) * heatStrength(busy); }

double haloOpacity(int busy, double t) {
  // The present strengths peak at 0.6 × 1.1 = 0.66; the cap is for stronger ones.
  return std::min(haloStrength(busy) * (pulse(t) / 2 + 0.6), 1.0);
}

Steam steam(double t) {
  const double s = wrap(std::fmod(t, steamPeriod) / steamPeriod);
  return {8 * s, (1 - s) * 0.9};
}

double jetLift(double t) { return 2 * pulse(t); }

double dormGlowOpacity(double t) { return (0.45 * pulse(t) + 0.35) * 0.6; }

}  // namespace MapMotion
