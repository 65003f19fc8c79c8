/*
 * Passes the checker's observer callback on as the `changed()` signal.
 */
#include "Model/UpdateRelay.h"

UpdateRelay::UpdateRelay(UpdateChecker& checker, QObject* parent) : QObject(parent) {
  checker.observe([this] { emit changed(); });
}
