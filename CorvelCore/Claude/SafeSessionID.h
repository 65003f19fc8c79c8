#pragma once

#include <string_view>

// Session ids come from other programs' files and from the hook log, which any process of the
// user can append to; one goes into a file path only when it cannot leave its folder
// or be cut short by a system call.
namespace SafeSessionID {

// False for an empty id, one holding "/", and one holding a control character (U+0000–U+001F,
// U+007F–U+009F).
bool buildsPath(std::string_view id);

}  // namespace SafeSessionID
