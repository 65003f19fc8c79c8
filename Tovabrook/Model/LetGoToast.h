#pragma once

#include <optional>
#include <string>

#include <QUuid>

#include "Toast/ToastKind.h"

// One toast beside the strip. The token is fresh for every toast built, so two toasts with the
// same text are still different, and a timer started for one never ends the other.
struct LetGoToast {
  std::string id{};    // the friend it is about, or "create", "strip", "update-notice"
  std::string text{};  // already localized
  ToastKind kind = ToastKind::notice;
  std::optional<bool> stripOutBefore{};  // a brought-back friend's off-strip flag, for its undo
  QUuid token = QUuid::createUuid();

  bool operator==(const LetGoToast&) const = default;
};
