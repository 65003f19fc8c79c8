/*
 * Reads nothing of the state but its kind, and several kinds share the open or the closed face.
 */
#include "Faces/FaceMode.h"

FaceMode faceModeFor(const CorvelState& state) {
  using Kind = CorvelState::Kind;
  switch (state.kind()) {
    case Kind::trouble:
      return FaceMode::dizzy;
    case Kind::needsAttention:
      return FaceMode::wide;
    case Kind::longRunning:
      return FaceMode::sweaty;
    case Kind::newFriend:
      return FaceMode::curious;
    case Kind::done:
      return FaceMode::happy;
    case Kind::drowsy:
      return FaceMode::half;
    case Kind::asleep:
    case Kind::deepSleep:
      return FaceMode::closed;
    case Kind::scheduled:
    case Kind::working:
    case Kind::unknown:
      return FaceMode::open;
  }
  // Only a value outside the listed kinds gets here; without a default label, a compiler can warn
  // of a kind left out.
  return FaceMode::open;
}
