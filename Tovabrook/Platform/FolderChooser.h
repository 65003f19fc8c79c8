#pragma once

#include <optional>
#include <string>

class QWidget;

// Asks the user for one folder, over one of the app's windows.
class FolderChooser {
 public:
  virtual ~FolderChooser() = default;

  // Waits for the answer: the chosen folder's path, or none when the user cancels. `confirm`
  // titles the button that confirms.
  virtual std::optional<std::string> choose(QWidget& over, const std::string& confirm) = 0;
};
