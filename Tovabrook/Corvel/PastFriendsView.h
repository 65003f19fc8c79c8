#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "Friends/Friend.h"
#include "Session/SessionProvider.h"

class AppModel;
class PastFriendRow;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class SegmentedPicker;

// The past-friends window's content: the friends let go or removed from the list, one
// provider's at a time, each with the button that brings it back, and how many more the
// visibility settings hide. It keeps only the provider the user picked; the rest follows the
// store and the look live.
class PastFriendsView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int fixedWidth = 460;
  static constexpr int padding = 20;
  static constexpr int spacing = 12;
  static constexpr int rowSpacing = 8;
  static constexpr int listMinimumHeight = 160;
  static constexpr int listMaximumHeight = 360;
  static constexpr int emptyMinimumHeight = 120;

  // `close` closes the window it stands in; "닫기" and Return run it.
  PastFriendsView(AppModel& model, std::function<void()> close, QWidget* parent = nullptr);

  // The user's choice; without one Claude while Claude has past friends, else Codex while Codex
  // has, else Claude.
  static SessionProvider shownProvider(std::optional<SessionProvider> choice,
                                       const std::vector<Friend>& past);
  // The provider's friends, in their order.
  static std::vector<Friend> friends(const std::vector<Friend>& past, SessionProvider provider);

  SessionProvider shownProvider() const;

  QLabel* title() const { return title_; }
  QLabel* subtitle() const { return subtitle_; }
  // Claude first, then Codex.
  SegmentedPicker* segments() const { return segments_; }
  QScrollArea* list() const { return list_; }
  const std::vector<PastFriendRow*>& rows() const { return rows_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* footnote() const { return footnote_; }
  QAbstractButton* closeButton() const { return close_; }

  QSize sizeHint() const override;

 private:
  void refresh();

  AppModel& model_;
  std::optional<SessionProvider> choice_;
  QLabel* title_;
  QLabel* subtitle_;
  SegmentedPicker* segments_;
  QScrollArea* list_;
  QWidget* listContent_;
  QVBoxLayout* listRows_;
  std::vector<PastFriendRow*> rows_;
  QLabel* empty_;
  QLabel* footnote_;
  QAbstractButton* close_;
};
