#include "Toast/ToastKind.h"

bool undoable(ToastKind kind) {
  switch (kind) {
    case ToastKind::letGo:
    case ToastKind::stripOut:
    case ToastKind::stripIn:
    case ToastKind::broughtBack:
    case ToastKind::stripHidden:
      return true;
    case ToastKind::failure:
    case ToastKind::hint:
    case ToastKind::notice:
      return false;
  }
  return false;
}

double duration(ToastKind kind) { return kind == ToastKind::hint ? 3 : 8; }
