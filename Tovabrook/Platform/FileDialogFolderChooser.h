#pragma once

#include <optional>
#include <string>

#include "Platform/FolderChooser.h"

// The desktop's folder chooser: a file dialog in folder mode, one folder at a time, modal over
// the window it is asked over.
class FileDialogFolderChooser : public FolderChooser {
 public:
  std::optional<std::string> choose(QWidget& over, const std::string& confirm) override;
};
