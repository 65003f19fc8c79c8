/*
 * Builds the page once, top to bottom, and then keeps its rows in step with the model. A store
 * change updates the group counts, notes each friend's state for the tile transitions and matches
 * rows to friends by id, so a friend who stays keeps the same widget. The rows sit in a map for
 * lookup and in a vector for display order, both over the same pointers. Clicks change the model,
 * and its signals bring the result back here.
 */
#include "Corvel/SessionBoardContent.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "Corvel/BoardAccessible.h"
#include "Corvel/BoardCard.h"
#include "Corvel/BoardColumnTitles.h"
#include "Corvel/BoardHeader.h"
#include "Corvel/BoardRow.h"
#include "Model/AppModel.h"
#include "Motion/ArtTime.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Session/SessionAction.h"

SessionBoardContent::SessionBoardContent(AppModel& model, Instant now, double bottomInset,
                                         std::optional<int> rowLimit, BoardClocks clocks,
                                         QWidget* parent)
    : QWidget(parent), model_(model), now_(now), rowLimit_(rowLimit), clocks_(std::move(clocks)) {
  BoardAccessible::install();
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  header_ = new BoardHeader(model_.settings(), this);
  page->addWidget(header_);

  auto* cards = new QHBoxLayout;
  cards->setContentsMargins(cardsPadding, cardsPadding, cardsPadding, cardsPadding);
  cards->setSpacing(cardSpacing);
  for (const BoardGroup group : BoardGroup::allCases()) {
    auto* card = new BoardCard(group, this);
    cards->addWidget(card, 1);
    cards_.emplace(group, card);
  }
  page->addLayout(cards);

  columnTitles_ = new BoardColumnTitles(this);
  page->addWidget(columnTitles_);
  rowsColumn_ = new QVBoxLayout;
  rowsColumn_->setSpacing(0);
  page->addLayout(rowsColumn_);
  // A negative inset counts as 0. The expanding policy gives spare height a place to go below the
  // rows.
  page->addSpacerItem(new QSpacerItem(0, static_cast<int>(std::ceil(std::max(bottomInset, 0.0))),
                                      QSizePolicy::Minimum, QSizePolicy::Expanding));

  // The first fill is made by hand, as the signal tells only of later changes.
  followFriends();
  connect(&model_, &AppModel::storeFriendsChanged, this, &SessionBoardContent::followFriends);
  connect(&model_, &AppModel::selectionChanged, this, &SessionBoardContent::followSelection);
}

std::size_t SessionBoardContent::shownRows(std::size_t count, std::optional<int> rowLimit) {
  if (!rowLimit) return count;
  // Raised to 0 before the cast, since a limit of -1 would otherwise turn into a huge unsigned
  // number and show all the rows.
  return std::min(count, static_cast<std::size_t>(std::max(*rowLimit, 0)));
}

void SessionBoardContent::setNow(Instant now) {
  // Kept as well as passed on, so that rows made later start from the same time.
  now_ = now;
  for (BoardRow* row : ordered_) row->setNow(now);
}

BoardCard* SessionBoardContent::card(BoardGroup group) const { return cards_.at(group); }

BoardRow* SessionBoardContent::row(const std::string& id) const {
  const auto found = rows_.find(id);
  return found == rows_.end() ? nullptr : found->second;
}

BoardRow* SessionBoardContent::makeRow(const Friend& friendRecord) {
  // The actions hold a copy of the id, because friendRecord refers into the store's list, which
  // can change while the row lives.
  const std::string id = friendRecord.id;
  BoardRow::Actions actions{[this, id] { model_.setSelection(id); },
                            [this, id] {
                              model_.setSelection(id);
                              model_.perform(SessionAction::enter(), id, false);
                            },
                            [this, id] {
                              // The row is looked up at the click, so the flip starts from its
                              // present record, and a friend whose row is gone is left alone.
                              if (BoardRow* row = this->row(id))
                                model_.setStripOut(id, !row->friendRecord().stripOut);
                            }};
  return new BoardRow(friendRecord, model_.home(), now_, model_.selection() == id,
                      std::move(actions), clocks_, this);
}

void SessionBoardContent::followFriends() {
  const std::vector<Friend>& friends = model_.store().friends.value();
  for (const auto& [group, count] : BoardGroup::counts(friends)) cards_.at(group)->setCount(count);

  // One reading of the clock serves the whole pass, so friends that change in the same update are
  // noted at the same time.
  const double t = ArtTime::at(clocks_.art());
  std::set<std::string, std::less<>> ids;
  for (const Friend& one : friends) {
    // Friends past the row limit are noted too, so their states are already known if they move up
    // into view.
    transitions_.note(one.id, one.state, t);
    ids.insert(one.id);
  }
  transitions_.keepOnly(ids);

  const std::size_t shown = shownRows(friends.size(), rowLimit_);
  std::map<std::string, BoardRow*, std::less<>> kept;
  ordered_.clear();
  for (std::size_t i = 0; i < shown; ++i) {
    const Friend& one = friends[i];
    BoardRow* row = this->row(one.id);
    if (row) {
      // Taken out of the old map, so that what is left there after the loop is the rows to remove.
      rows_.erase(one.id);
      row->setFriend(one);
      row->setNow(now_);
    } else {
      row = makeRow(one);
    }
    row->setTileTransition(transitions_.of(one.id));
    kept.emplace(one.id, row);
    ordered_.push_back(row);
  }
  // Later, since a row's own click may be what changed the list.
  for (auto& [id, gone] : rows_) {
    rowsColumn_->removeWidget(gone);
    // Hidden at once, since the deletion waits for the event loop and the row would stay visible
    // until then.
    gone->hide();
    gone->deleteLater();
  }
  rows_ = std::move(kept);
  // The kept rows go back into the column in the store's new order.
  for (BoardRow* row : ordered_) rowsColumn_->removeWidget(row);
  for (BoardRow* row : ordered_) {
    rowsColumn_->addWidget(row);
    // A child widget made after its parent is shown starts hidden, so new rows need this call.
    row->show();
  }
}

void SessionBoardContent::followSelection() {
  const std::optional<std::string>& selection = model_.selection();
  // With no selection the comparison is false for every row, which clears them all.
  for (BoardRow* row : ordered_) row->setSelected(selection == row->friendRecord().id);
}

void SessionBoardContent::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}
