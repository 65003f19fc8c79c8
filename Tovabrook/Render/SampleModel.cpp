/*
 * Hands the model its executor, which as the earlier member is destroyed after it.
 */
#include "Render/SampleModel.h"

#include <optional>
#include <utility>

SampleModel::SampleModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings,
                         AppModel::Platform platform)
    : model_(std::move(env), std::move(settings), executor_, std::nullopt, std::move(platform)) {}
