#pragma once

#include <optional>

#include "State/CorvelState.h"

// One frame of the looping animation in which a friend finishes its work: it works for 1.9 s,
// then turns done as its done burst starts. A value worked out from the frame's number alone.
struct DoneFrameState {
  static constexpr int frameCount = 114;

  // The frozen art time the frame is drawn at.
  double time = 0;
  CorvelState state = CorvelState::working();
  // How long before the model's now the state began, so the name tag counts it.
  double stateAge = 0;
  // Art time the done burst started; none before the friend is done.
  std::optional<double> burstStart;

  bool operator==(const DoneFrameState&) const = default;
};

namespace Marketing {

// Frame `frame` of 0 to frameCount − 1, at a = frame / 25 s.
DoneFrameState doneFrameState(int frame);

}  // namespace Marketing
