#pragma once

#include <map>
#include <mutex>

#include "Files/FileSystem.h"

// A file seam that fails chosen calls with chosen errno values, optionally after a number of
// calls of that kind have gone through.
class FailingFileSystem : public FileSystem {
 public:
  void fail(Call call, int error, int afterSuccesses = 0) {
    std::lock_guard lock(mutex_);
    failures_[call] = {error, afterSuccesses};
  }
  void heal(Call call) {
    std::lock_guard lock(mutex_);
    failures_.erase(call);
  }
  int calls(Call call) {
    std::lock_guard lock(mutex_);
    return counts_[call];
  }

 protected:
  std::optional<int> injectedFailure(Call call) override {
    std::lock_guard lock(mutex_);
    ++counts_[call];
    const auto it = failures_.find(call);
    if (it == failures_.end()) return std::nullopt;
    if (it->second.remainingSuccesses > 0) {
      --it->second.remainingSuccesses;
      return std::nullopt;
    }
    return it->second.error;
  }

 private:
  struct Failure {
    int error;
    int remainingSuccesses;
  };
  std::mutex mutex_;
  std::map<Call, Failure> failures_;
  std::map<Call, int> counts_;
};
