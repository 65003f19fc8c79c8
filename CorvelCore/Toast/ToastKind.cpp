/*
 * Sorts kinds by whether their step can be taken back; failure, hint and notice cannot.
 */
#include "Toast/ToastKind.h"

bool ToastKind::undoable() const {
  switch (value_) {
    case letGo:
    case stripOut:
    case stripIn:
    case broughtBack:
    case stripHidden:
      return true;
    case failure:
    case hint:
    case notice:
      return false;
  }
  return false;
}
