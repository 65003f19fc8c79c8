#include "Render/DoneFrameState.h"

namespace {

constexpr double baseTime = 1000;
constexpr double doneAfter = 1.9;
// Seven minutes of work show on the name tag until the friend is done.
constexpr double workedFor = 420;

}  // namespace

namespace Marketing {

DoneFrameState doneFrameState(int frame) {
  const double a = frame / 25.0;
  DoneFrameState state;
  state.time = baseTime + a;
  if (a >= doneAfter) {
    state.state = CorvelState::done();
    state.burstStart = baseTime + doneAfter;
  } else {
    state.stateAge = workedFor;
  }
  return state;
}

}  // namespace Marketing
