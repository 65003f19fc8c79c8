#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "HookRecord.h"

// The Codex process a hook event came from, as the helper wrote it into the log.
using CodexProcess = HookRecord::CodexProcess;

namespace CodexProcessJSON {

// {"pid": …, "start": …}
nlohmann::json encode(const CodexProcess& process);

// Nothing unless "pid" is a whole number in the 32-bit range and "start" is a finite number.
std::optional<CodexProcess> decode(const nlohmann::json& value);

}  // namespace CodexProcessJSON
