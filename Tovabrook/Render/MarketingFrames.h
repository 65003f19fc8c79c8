#pragma once

#include <vector>

#include <QImage>

#include "Friends/Friend.h"
#include "Render/DoneFrameState.h"
#include "Render/DragFrameState.h"
#include "Sheets/SheetItem.h"
#include "Time/Instant.h"

class AppModel;

// The two looping animations of the marketing set, frame by frame.
namespace Marketing {

// The friends the carried strip shows, in order; the third rides under the pointer.
std::vector<Friend> dragFriends(const std::vector<Friend>& friends);

// One frame of the carried strip, 560 × 232, its pointer named "pointer"; without a third friend
// there is no pointer and nobody is carried.
SheetItem dragFrame(const std::vector<Friend>& chosen, const DragFrameState& state);
// One frame of the friend finishing its work, 300 × 250; `now` is the model's.
SheetItem doneFrame(const Friend& friendRecord, Instant now, const DoneFrameState& state);

// Every frame drawn at its frozen time, at scale 1.3 and 2.4; a frame that draws nothing is left
// out. The done loop is empty without its friend; the model is never changed.
std::vector<QImage> dragFrames(AppModel& model);
std::vector<QImage> doneFrames(AppModel& model, Instant now);

}  // namespace Marketing
