#pragma once

#include "Text/EnumText.h"

// What a session that needs the user waits for.
enum class AttentionKind {
  approval,  // a permission or approval is asked
  answer,    // a question waits for an answer
};

template <>
struct EnumText<AttentionKind> {
  static constexpr std::array names{
      std::pair{AttentionKind::approval, std::string_view("approval")},
      std::pair{AttentionKind::answer, std::string_view("answer")}};
};
