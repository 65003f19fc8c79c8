/*
 * Spaces toggles out; a refused one does not extend the wait.
 */
#include "Corvel/ToggleGuard.h"

bool ToggleGuard::admit(double now) {
  if (!(now - lastToggle > interval)) return false;
  lastToggle = now;
  return true;
}
