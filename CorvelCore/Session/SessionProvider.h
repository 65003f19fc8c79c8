#pragma once

#include <string>
#include <string_view>

#include "Text/EnumText.h"

// Which agent a session belongs to.
enum class SessionProvider { claude, codex };

template <>
struct EnumText<SessionProvider> {
  static constexpr std::array names{std::pair{SessionProvider::claude, std::string_view("claude")},
                                    std::pair{SessionProvider::codex, std::string_view("codex")}};
};

// Registry ids of Codex sessions are the thread id behind this prefix.
inline constexpr std::string_view codexKeyPrefix = "codex:";

inline std::string codexKey(std::string_view threadId) {
  return std::string(codexKeyPrefix) + std::string(threadId);
}
