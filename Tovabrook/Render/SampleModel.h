#pragma once

#include <memory>

#include "Concurrency/ManualExecutor.h"
#include "Environment/CorvelEnvironment.h"
#include "Model/AppModel.h"
#include "Settings/AppSettings.h"

// A throwaway application model that the renders draw from, on an executor whose queues never
// move: nothing it would do later ever runs. It is never launched.
class SampleModel {
 public:
  SampleModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings,
              AppModel::Platform platform);

  AppModel& model() { return model_; }

 private:
  ManualExecutor executor_;
  AppModel model_;
};
