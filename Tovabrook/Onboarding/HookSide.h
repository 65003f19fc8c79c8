#pragma once

// The agent whose hooks a consent sheet adds.
enum class HookSide { claude, codex };
