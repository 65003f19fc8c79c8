#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/FolderChooser.h"

// Answers every question with the folder the test set, or a cancel while it set none, and
// records the confirming button's title of each.
class FakeFolderChooser : public FolderChooser {
 public:
  std::optional<std::string> answer;
  std::vector<std::string> asked;

  std::optional<std::string> choose(QWidget&, const std::string& confirm) override {
    asked.push_back(confirm);
    return answer;
  }
};
