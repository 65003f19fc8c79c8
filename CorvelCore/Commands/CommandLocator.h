#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Where the `claude` command is and which PATH the user's login gives.
struct CommandLookup {
  std::string path;                    // the `claude` executable to run
  bool found = false;                  // the login shell named an absolute path for it
  std::optional<std::string> pathEnv;  // the PATH the login shell printed
  bool operator==(const CommandLookup&) const = default;
};

// One lookup shared by every caller. Idle until `start()`, then looking up on a thread of its
// own; a result that found `claude` or a PATH is kept for the life of the process, any other
// result lets the next `start()` look again.
class CommandLocator {
 public:
  using Find = std::function<CommandLookup()>;

  explicit CommandLocator(Find find);

  // The lookup that runs or has run, started when there is none. Every caller that arrives
  // while it runs gets the same one.
  std::shared_future<CommandLookup> start();
  // Starts the lookup without waiting for it.
  void warm();
  // Waits for the lookup's result; call it from a worker thread only.
  CommandLookup resolve();
  // The kept result, if any.
  std::optional<CommandLookup> cached() const;

 private:
  // Shared with the lookup's thread, which may outlive this object.
  struct State {
    mutable std::mutex lock;
    Find find;
    std::optional<std::shared_future<CommandLookup>> task;
    std::optional<CommandLookup> cached;
  };
  std::shared_ptr<State> state_;
};
