#pragma once

#include <string>

#include <QWidget>

#include "L10n/AppTheme.h"
#include "Visibility/FolderSummary.h"

class ElidedLabel;
class QLabel;
class SwitchButton;

// One folder of the sessions pane: its name, its path from "~" on one line cut in the middle,
// a note when a folder above it is off, its counts, and the switch that shows or hides its
// sessions. Names and paths come from outside and are shown as plain text.
class FolderRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int countsSpacing = 8;
  static constexpr int nameSpacing = 1;

  // The counts in the look's voice: sessions, and past ones when there are any.
  static std::string countText(const FolderSummary& folder, AppTheme theme);

  FolderRow(const FolderSummary& folder, std::string home, AppTheme theme,
            QWidget* parent = nullptr);

  // The same folder's newer summary.
  void setFolder(const FolderSummary& folder);
  const FolderSummary& folder() const { return folder_; }

  QLabel* name() const { return name_; }
  // None for the scratch folder.
  ElidedLabel* path() const { return path_; }
  QLabel* parentNote() const { return parentNote_; }
  QLabel* counts() const { return counts_; }
  SwitchButton* toggle() const { return switch_; }

 signals:
  // The user switched the folder's sessions on or off.
  void switched(bool visible);

 private:
  FolderSummary folder_;
  std::string home_;
  AppTheme theme_;
  QLabel* name_;
  ElidedLabel* path_ = nullptr;
  QLabel* parentNote_;
  QLabel* counts_;
  SwitchButton* switch_;
};
