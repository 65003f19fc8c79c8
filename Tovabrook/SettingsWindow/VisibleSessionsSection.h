#pragma once

#include <vector>

#include <QWidget>

class AppModel;
class FolderRow;
class FormSection;
class QLabel;
class SettingRow;
class SwitchButton;

// The sessions pane: which agents' sessions show, the Claude app's project sessions, and folder
// by folder, as the store lists them at each publication. It only writes the settings; the model
// passes them on to the store.
class VisibleSessionsSection : public QWidget {
  Q_OBJECT

 public:
  explicit VisibleSessionsSection(AppModel& model, QWidget* parent = nullptr);

  SwitchButton* claudeSwitch() const { return claude_; }
  SwitchButton* codexSwitch() const { return codex_; }
  // Shown only while both agents are off.
  QLabel* bothOffNote() const { return bothOff_; }
  SettingRow* projectRow() const { return project_; }
  FormSection* providers() const { return providers_; }
  FormSection* folders() const { return folders_; }
  // In the store's order.
  const std::vector<FolderRow*>& folderRows() const { return rows_; }
  // Shown only while the store lists no folder.
  QLabel* noFolders() const { return noFolders_; }
  QLabel* explanation() const { return explanation_; }

 private:
  void followProviders();
  // Updates the rows in place while the store lists the same folders, else makes them anew.
  void followFolders();

  AppModel& model_;
  FormSection* providers_;
  SwitchButton* claude_;
  SwitchButton* codex_;
  QLabel* bothOff_;
  SettingRow* project_;
  FormSection* folders_;
  QLabel* noFolders_;
  QLabel* explanation_;
  std::vector<FolderRow*> rows_;
};
