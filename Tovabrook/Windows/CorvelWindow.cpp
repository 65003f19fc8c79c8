/*
 * Lays a main area and a detail pane side by side and steers both from the model's signals: a
 * selection change starts the slide, and each step of the slide lays the two out again. List
 * changes are gathered into one queued pass that drops a stale selection before it refreshes the
 * pane. Keys caught by the event filter end in model calls, whose signals come back to the same
 * handlers. The two sheets follow boolean flags, one held here and one in the model.
 */
#include "Windows/CorvelWindow.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QKeyEvent>

#include "Corvel/FriendDetail.h"
#include "Corvel/LegendView.h"
#include "Corvel/NewFriendSheet.h"
#include "Filters/WaitingFilter.h"
#include "Model/AppModel.h"
#include "Platform/FileDialogFolderChooser.h"
#include "Windows/CorvelKeys.h"
#include "Windows/CorvelMainArea.h"
#include "Windows/CorvelToolBar.h"

namespace {

// Gives nothing for a key that is not an arrow, so the event filter can go on to test for Return.
std::optional<CorvelMap::Direction> arrow(int key) {
  switch (key) {
    case Qt::Key_Left:
      return CorvelMap::Direction::left;
    case Qt::Key_Right:
      return CorvelMap::Direction::right;
    case Qt::Key_Up:
      return CorvelMap::Direction::up;
    case Qt::Key_Down:
      return CorvelMap::Direction::down;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Member order matters here: listedIDs() reads model_, and the sheet's closure dereferences
// folders_, which is declared before the sheet and so outlives it. The toolbar starts without a
// parent, which the destructor allows for.
CorvelWindow::CorvelWindow(AppModel& model, std::unique_ptr<FolderChooser> folders, QWidget* parent)
    : QWidget(parent),
      model_(model),
      folders_(folders ? std::move(folders) : std::make_unique<FileDialogFolderChooser>()),
      toolBar_(new CorvelToolBar(model, [this] { setShowNewFriend(true); })),
      mainArea_(new CorvelMainArea(model, this)),
      listed_(listedIDs()),
      newFriendSheet_(
          *this, [this] { return showNewFriend_; }, [this] { setShowNewFriend(false); },
          [this](std::function<void()> close) {
            return std::make_unique<NewFriendSheet>(model_, *folders_, std::move(close));
          }),
      legendSheet_(
          *this, [&model] { return model.showLegend(); }, [&model] { model.setShowLegend(false); },
          [&model](std::function<void()> close) {
            // Read when the closure runs, not when the window is built, so a legend made after a
            // theme change has the new look.
            return std::make_unique<LegendView>(model.settings().theme(),
                                                CharacterAssignment{CharacterID::pudding, 0},
                                                std::move(close));
          }) {
  // Rounded up so that the whole-pixel minimum never falls below the map's: 700.2 would give 701,
  // where a plain cast would give 700.
  setMinimumSize(static_cast<int>(std::ceil(CorvelMap::minWindowWidth)),
                 static_cast<int>(std::ceil(CorvelMap::minWindowHeight)));
  setFocusPolicy(Qt::StrongFocus);
  for (const auto change : {&AppModel::storeFriendsChanged, &AppModel::storePastFriendsChanged})
    connect(&model_, change, this, &CorvelWindow::followListsLater);
  connect(&model_, &AppModel::selectionChanged, this, &CorvelWindow::followSelectedFriend);
  connect(this, &CorvelWindow::showNewFriendChanged, &newFriendSheet_, &FlagSheet::follow);
  connect(&model_, &AppModel::showLegendChanged, &legendSheet_, &FlagSheet::follow);
  // The legend is drawn for one look.
  connect(&model_.settings(), &AppSettings::themeChanged, &legendSheet_, &FlagSheet::renew);
  connect(&slide_, &PaneSlide::moved, this, &CorvelWindow::layOut);
  // A slide in settles too, so only a target of 0 retires the pane. Clearing pane_ makes the next
  // selection build a new one, while deleteLater keeps the old object alive until the event loop
  // runs again.
  connect(&slide_, &PaneSlide::settled, this, [this] {
    if (slide_.target() > 0 || !pane_) return;
    pane_->hide();
    pane_->deleteLater();
    pane_ = nullptr;
  });
  // A selection that is already there gets its pane now; the window is not visible yet, so the
  // pane jumps into place.
  followSelectedFriend();
}

// The QPointer is null if an owner has already deleted the toolbar, and a toolbar with a parent is
// left to that parent.
CorvelWindow::~CorvelWindow() {
  // A toolbar no frame took is still this content's.
  if (toolBar_ && !toolBar_->parent()) delete toolBar_.data();
}

QToolBar* CorvelWindow::toolBar() const { return toolBar_; }

void CorvelWindow::setShowNewFriend(bool show) {
  if (show == showNewFriend_) return;
  showNewFriend_ = show;
  emit showNewFriendChanged();
}

CorvelWindow::KeyResult CorvelWindow::move(CorvelMap::Direction direction) {
  const std::optional<std::string> target =
      CorvelKeys::moveTarget(model_.settings().theme(), model_.store().friends.value(),
                             model_.selection(), model_.seats, direction);
  if (!target) return KeyResult::ignored;
  model_.setSelection(*target);
  return KeyResult::handled;
}

// The id is copied into the queued closure because the local target is gone by then. With this
// window as the context object, the call is dropped if the window is destroyed first.
CorvelWindow::KeyResult CorvelWindow::enterSelected() {
  const std::optional<std::string> target =
      CorvelKeys::enterTarget(model_.store().friends.value(), model_.selection(),
                              [this](const std::string& id) { return model_.isBusy(id); });
  if (!target) return KeyResult::ignored;
  // After the key has been answered; the model shows what came of it.
  QMetaObject::invokeMethod(
      this, [this, id = *target] { model_.perform(SessionAction::enter(), id, false); },
      Qt::QueuedConnection);
  return KeyResult::handled;
}

// Friends come first, then past friends, and callers compare the order too. Friends a, b with past
// friend c give a, b, c; so do friend a with past friends b, c, which therefore counts as no
// change.
std::vector<std::string> CorvelWindow::listedIDs() const {
  std::vector<std::string> ids;
  for (const auto* list : {&model_.store().friends.value(), &model_.store().pastFriends.value()})
    for (const Friend& f : *list) ids.push_back(f.id);
  return ids;
}

void CorvelWindow::followListsLater() {
  // Further changes before the queued pass runs share that pass.
  if (listsPending_) return;
  listsPending_ = true;
  // Once both lists are published: a friend let go leaves one list before the other has it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared first, so that a list change raised during the pass queues another one.
        listsPending_ = false;
        keepSelectionValid();
        // Runs even when the ids are unchanged, since the selected friend's own details may have
        // changed.
        followSelectedFriend();
      },
      Qt::QueuedConnection);
}

void CorvelWindow::keepSelectionValid() {
  std::vector<std::string> listed = listedIDs();
  if (listed == listed_) return;
  listed_ = std::move(listed);
  const std::optional<std::string>& selection = model_.selection();
  if (!selection) return;
  const std::set<std::string> shown(listed_.begin(), listed_.end());
  if (!WaitingFilter::keepsSelection(*selection, shown, model_.heldSelection()))
    model_.setSelection(std::nullopt);
}

// With no selection the pane keeps its last friend while it slides out, and the settled handler
// removes it. A friend selected during that slide reuses the same pane, which turns back from
// where it stands.
void CorvelWindow::followSelectedFriend() {
  const std::optional<Friend> selected = model_.selectedFriend();
  if (!selected) {
    if (pane_ && slide_.target() > 0) slide_.moveTo(0, isVisible());
    return;
  }
  if (!pane_) {
    pane_ = new FriendDetail(model_, *selected, std::nullopt, this);
    // A child made after its parent is on screen stays hidden until shown.
    pane_->show();
  } else {
    pane_->setFriend(*selected);
  }
  if (slide_.target() < 1) slide_.moveTo(1, isVisible());
  // A new pane needs its geometry before the slide's first step, and a slide already at its target
  // reports no step at all.
  layOut();
}

void CorvelWindow::resizeEvent(QResizeEvent*) { layOut(); }

// The pane keeps its full width and is pushed past the right edge, so its contents are not
// squeezed during the slide. With a window 1000 wide, a pane of 300 and a value of 0.5, the main
// area gets 850 and the pane runs from 850 to 1150. The clamp keeps an overshooting spring from
// opening a gap at the edge.
void CorvelWindow::layOut() {
  const int shown =
      pane_ ? static_cast<int>(std::lround(paneWidth * std::clamp(slide_.value(), 0.0, 1.0))) : 0;
  mainArea_->setGeometry(0, 0, width() - shown, height());
  if (pane_) pane_->setGeometry(width() - shown, 0, paneWidth, height());
}

void CorvelWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWidget& frame = *window();
  configurator_.attach(frame);
  // The platform window may differ from one show to the next, so the filter moves with it and is
  // installed once on each.
  if (QWindow* handle = frame.windowHandle(); handle && handle != keysFrom_) {
    if (keysFrom_) keysFrom_->removeEventFilter(this);
    keysFrom_ = handle;
    handle->installEventFilter(this);
  }
  setFocus(Qt::OtherFocusReason);
  // A flag set while the window was hidden shows its sheet now.
  for (FlagSheet* sheet : {&newFriendSheet_, &legendSheet_})
    QMetaObject::invokeMethod(sheet, &FlagSheet::follow, Qt::QueuedConnection);
}

// True stops the key here; an ignored key returns false and travels on to the focused widget.
bool CorvelWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != keysFrom_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (const std::optional<CorvelMap::Direction> direction = arrow(key))
    return move(*direction) == KeyResult::handled;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return enterSelected() == KeyResult::handled;
  return false;
}
