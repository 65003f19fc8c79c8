#pragma once

// Seconds on the machine's steady clock, from a start of its own: for spacing events and
// timing them, never for dates.
namespace SteadySeconds {

double now();

}  // namespace SteadySeconds
