#pragma once

#include <string_view>
#include <vector>

#include "Friends/Friend.h"
#include "State/CorvelState.h"
#include "Time/Instant.h"

// Fixed friends for the developer renders and previews, one or more for each state. Their ages
// count back from the given now, so every render shows the same times.
namespace SampleCorvel {

// The sample that waits for an approval; renders select it.
inline constexpr std::string_view approvalID = "sample-approval";

// The eleven live samples, most urgent first; Korean names only where a sample has one.
std::vector<Friend> friends(Instant now, bool korean);

// The two let-go samples, let go three and six days before now.
std::vector<Friend> pastFriends(Instant now, bool korean);

// The states of the state chart, in its order.
std::vector<CorvelState> chartStates();

// One friend for each chart state, in the same order, each in that state since now.
std::vector<Friend> chartFriends(Instant now);

}  // namespace SampleCorvel
