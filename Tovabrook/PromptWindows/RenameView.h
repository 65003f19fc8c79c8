#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

#include "L10n/AppTheme.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

// The rename window's content: the friend's name in a field to edit, saved, taken back to the
// default name, or left as it was. It only collects the text; the store cleans and keeps it. Its
// look is the one it was opened in.
class RenameView : public QWidget {
  Q_OBJECT

 public:
  // A text to store (empty for the default name), or none to leave the name as it was.
  using Done = std::function<void(std::optional<std::string>)>;

  static constexpr int width = 360;
  static constexpr int padding = 20;
  static constexpr int spacing = 12;
  static constexpr std::size_t maxCharacters = 60;

  RenameView(const std::string& name, bool canRevert, AppTheme theme, Done done,
             QWidget* parent = nullptr);

  // The text after a user's edit: its first 60 characters.
  static std::string limited(std::string_view text);

  std::string name() const;
  AppTheme theme() const { return theme_; }

  QLabel* heading() const { return heading_; }
  QLineEdit* field() const { return field_; }
  QLabel* hint() const { return hint_; }
  QAbstractButton* revertButton() const { return revert_; }
  QAbstractButton* cancelButton() const { return cancel_; }
  QAbstractButton* saveButton() const { return save_; }

  QSize sizeHint() const override;

 private:
  void limitEdit(const QString& text);

  AppTheme theme_;
  Done done_;
  QLabel* heading_;
  QLineEdit* field_;
  QLabel* hint_;
  QAbstractButton* revert_;
  QAbstractButton* cancel_;
  QAbstractButton* save_;
};
