#pragma once

#include <optional>
#include <string>

// The passwd database's entry of the user this process runs as.
namespace UserDatabase {

struct Entry {
  std::string home;   // pw_dir
  std::string shell;  // pw_shell
};

std::optional<Entry> currentUser();

}  // namespace UserDatabase
