#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

class AppModel;
class BusySpinner;
class ElidedLabel;
class FolderChooser;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class SymbolMark;

// The new-session sheet: a folder, a name and the remote-control switch, from which it asks the
// model to start a new background session. It keeps only that input; what runs and what failed
// it reads from the model under the create key, and it dismisses itself once its own creation
// succeeded. It follows the look live.
class NewFriendSheet : public QWidget {
  Q_OBJECT

 public:
  static constexpr int fixedWidth = 440;
  static constexpr int padding = 20;
  static constexpr int spacing = 14;

  // `dismiss` closes the sheet it stands in; it runs at most once.
  NewFriendSheet(AppModel& model, FolderChooser& folders, std::function<void()> dismiss,
                 QWidget* parent = nullptr);

  const std::optional<std::string>& folder() const { return folder_; }
  // A folder, a name of more than spaces and tabs, and no creation under way.
  bool canCreate() const;
  // Asks for a folder; a chosen one also names an empty name after itself.
  void chooseFolder();
  // Starts the creation from the input as it stands now; nothing without a folder.
  void create();

  QLabel* title() const { return title_; }
  QLabel* subtitle() const { return subtitle_; }
  ElidedLabel* folderLabel() const { return folderLabel_; }
  QAbstractButton* chooseButton() const { return choose_; }
  QLineEdit* nameField() const { return name_; }
  QCheckBox* remoteControlToggle() const { return remoteControl_; }
  QLabel* remoteControlNote() const { return remoteNote_; }
  // The failure line, shown only while the model holds the create key's failure.
  QWidget* failureLine() const { return failureLine_; }
  QLabel* failureLabel() const { return failureLabel_; }
  // The spinner and its text, shown only while a creation runs.
  QWidget* progressLine() const { return progressLine_; }
  QLabel* progressLabel() const { return progressLabel_; }
  QAbstractButton* cancelButton() const { return cancel_; }
  QAbstractButton* createButton() const { return create_; }

  QSize sizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyLook();
  // What the model's create key and the input decide: the failure, the progress, the button.
  void refresh();
  void dismiss();

  AppModel& model_;
  FolderChooser& folders_;
  std::function<void()> dismiss_;
  bool dismissed_ = false;
  bool appeared_ = false;
  std::optional<std::string> folder_;

  QLabel* title_;
  QLabel* subtitle_;
  SymbolMark* folderMark_;
  ElidedLabel* folderLabel_;
  QAbstractButton* choose_;
  QLineEdit* name_;
  QCheckBox* remoteControl_;
  QLabel* remoteNote_;
  QWidget* failureLine_;
  SymbolMark* failureMark_;
  QLabel* failureLabel_;
  QWidget* progressLine_;
  BusySpinner* spinner_;
  QLabel* progressLabel_;
  QAbstractButton* cancel_;
  QAbstractButton* create_;
};
