#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include "Map/CorvelMap.h"
#include "Platform/FolderChooser.h"
#include "Windows/CorvelToolBar.h"
#include "Prompts/FlagSheet.h"
#include "Windows/PaneSlide.h"
#include "Windows/WindowConfigurator.h"

class AppModel;
class CorvelMainArea;
class FriendDetail;

// The Corvel window's content: the main area, and beside it at the trailing edge the detail
// pane of the selected friend, which springs in and out with the selection. It offers the
// window's toolbar, moves the selection with the arrow keys and enters the selected friend with
// Return wherever the focus stands in the window, clears a selection whose friend left both
// lists, and keeps the window an ordinary one. Main thread only.
class CorvelWindow : public QWidget {
  Q_OBJECT

 public:
  enum class KeyResult { handled, ignored };

  static constexpr int paneWidth = static_cast<int>(CorvelMap::detailWidth);

  // `folders` is what the new-session sheet asks for a folder; the desktop's chooser by default.
  explicit CorvelWindow(AppModel& model, std::unique_ptr<FolderChooser> folders = nullptr,
                        QWidget* parent = nullptr);
  ~CorvelWindow() override;

  // The toolbar the frame puts on the window, which then owns it.
  QToolBar* toolBar() const;
  CorvelToolBar* corvelToolBar() const { return toolBar_; }
  CorvelMainArea* mainArea() const { return mainArea_; }
  // The pane while it shows or slides out; none otherwise.
  FriendDetail* pane() const { return pane_; }
  PaneSlide& paneSlide() { return slide_; }
  WindowConfigurator& configurator() { return configurator_; }
  // The new-session sheet, bound to `showNewFriend`, and the legend's, bound to the model's flag.
  FlagSheet& newFriendSheet() { return newFriendSheet_; }
  FlagSheet& legendSheet() { return legendSheet_; }

  bool showNewFriend() const { return showNewFriend_; }
  void setShowNewFriend(bool show);

  KeyResult move(CorvelMap::Direction direction);
  KeyResult enterSelected();

 signals:
  void showNewFriendChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The arrow keys and Return reach the window's platform window before any widget in it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> listedIDs() const;
  void followListsLater();
  void keepSelectionValid();
  void followSelectedFriend();
  void layOut();

  AppModel& model_;
  std::unique_ptr<FolderChooser> folders_;
  bool showNewFriend_ = false;
  QPointer<CorvelToolBar> toolBar_;
  CorvelMainArea* mainArea_;
  FriendDetail* pane_ = nullptr;
  PaneSlide slide_;
  std::vector<std::string> listed_;
  bool listsPending_ = false;
  QPointer<QWindow> keysFrom_;
  WindowConfigurator configurator_;
  FlagSheet newFriendSheet_;
  FlagSheet legendSheet_;
};
