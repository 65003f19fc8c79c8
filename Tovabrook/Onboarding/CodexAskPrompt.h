#pragma once

class AppModel;

namespace Prompts {

// The Codex question in a small window of its own, titled "Codex 훅", which its done action
// closes; returns at once.
void showCodexAsk(AppModel& model);

}  // namespace Prompts
