#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QWidget>

#include "Friends/Friend.h"
#include "Motion/ArtEnvironment.h"
#include "Session/SessionAction.h"
#include "Time/Instant.h"

class CharacterWidget;
class PillButton;

// The button of a friend's row: its character, shortened name, status line and remote-control
// mark. The whole rectangle takes the click.
class MenuFriendButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr double characterSize = 34;
  static constexpr int characterPadding = 4;

  MenuFriendButton(const Friend& friendRecord, Instant now, const ArtEnvironment& environment,
                   QWidget* parent = nullptr);

  const CharacterWidget* character() const { return character_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* square_;
  CharacterWidget* character_;
};

// One friend of the menu-bar list: the button and the quick buttons of its state, on a tint
// while the friend needs the user.
class MenuFriendRow : public QWidget {
  Q_OBJECT

 public:
  using OnAction = std::function<void(const std::string&, const SessionAction&)>;
  using OnSelect = std::function<void(const std::string&)>;

  MenuFriendRow(const Friend& friendRecord, Instant now, const ArtEnvironment& environment,
                const OnAction& onAction, const OnSelect& onSelect, QWidget* parent = nullptr);

  const std::string& id() const { return id_; }
  bool tinted() const { return tinted_; }
  MenuFriendButton* button() const { return button_; }
  const std::vector<PillButton*>& quickButtons() const { return quickButtons_; }
  void setBusy(bool busy);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string id_;
  bool tinted_;
  MenuFriendButton* button_;
  std::vector<PillButton*> quickButtons_;
};
