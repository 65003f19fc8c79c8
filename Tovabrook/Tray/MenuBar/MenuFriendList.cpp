/*
 * Builds one row per friend in a column and, by friend id, asks a caller-supplied predicate
 * whether that row's quick buttons should be off.
 */
#include "Tray/MenuBar/MenuFriendList.h"

#include <utility>

#include <QVBoxLayout>

// An empty `busy` is replaced by a function that answers false, so refreshBusy can call it
// unchecked.
MenuFriendList::MenuFriendList(const std::vector<Friend>& friends, Instant now, Busy busy,
                               MenuFriendRow::OnAction onAction, MenuFriendRow::OnSelect onSelect,
                               const ArtEnvironment& environment, QWidget* parent)
    : QWidget(parent), busy_(busy ? std::move(busy) : [](const std::string&) { return false; }) {
  auto* column = new QVBoxLayout(this);
  column->setSpacing(2);
  column->setContentsMargins(0, 0, 0, 0);
  for (const Friend& one : friends) {
    auto* row = new MenuFriendRow(one, now, environment, onAction, onSelect, this);
    column->addWidget(row);
    rows_.push_back(row);
  }
  refreshBusy();
}

void MenuFriendList::refreshBusy() {
  for (MenuFriendRow* row : rows_) row->setBusy(busy_(row->id()));
}
