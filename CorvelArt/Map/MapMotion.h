#pragma once

#include <cstdint>

// The numbers of the map's moving effects at an art time t, and their strengths by the
// workshop's busy level (0 calm, 1 busy, 2 very busy). Painters only draw what these give.
namespace MapMotion {

double heatStrength(int busy);
int paperCandidates(int busy);
double haloStrength(int busy);
std::uint32_t meterColour(int busy);

// The 2.4-second pulse, 0 at t = 0, 1 half-way, 0 again.
double pulse(double t);
// The 3.2-second heat wave, alike.
double heatWave(double t);
// A phase that `std::fmod` left negative, for t before the time base, back into 0 ... 1.
double wrap(double phase);

// A paper sheet: its top left corner (building-local), its turn in degrees about its centre and
// its opacity.
struct Sheet {
  double x = 0;
  double y = 0;
  double turn = 0;
  double opacity = 0;

  bool operator==(const Sheet&) const = default;
};

// Sheet k where its rise starts.
Sheet sheetStart(int k);
// Sheet k rising on its own 2.8-second cycle: fading in, drifting up and right, turning.
Sheet floatingSheet(int k, double t);
// Sheet k lying still, tilted, with reduced motion.
Sheet stillSheet(int k);

double heatOpacity(int busy, double t);
double haloOpacity(int busy, double t);

// The pot's wisp, moved up by `lift` and fading as it rises every 1.4 seconds.
struct Steam {
  double lift = 0;
  double opacity = 0;

  bool operator==(const Steam&) const = default;
};
Steam steam(double t);

// How far the fountain jet stands above its rest.
double jetLift(double t);
double dormGlowOpacity(double t);

}  // namespace MapMotion
