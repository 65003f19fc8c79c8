/*
 * Passes only changes on to the model, so repeated calls count once and releasing an unheld watch
 * does nothing.
 */
#include "Model/CodexTrustWatch.h"

#include "Model/AppModel.h"

void CodexTrustWatch::hold(bool on) {
  if (counted_ == on) return;
  counted_ = on;
  model_.watchCodexTrust(on);
}
