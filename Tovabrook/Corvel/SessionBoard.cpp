/*
 * Holds the board page in a scroll area and scrolls to the selected row. The page connects to the
 * selection signal in its own constructor, before this class does, so its rows are marked by the
 * time the scrolling starts.
 */
#include "Corvel/SessionBoard.h"

#include <algorithm>
#include <utility>

#include <QLayout>

#include "Corvel/BoardRow.h"
#include "Corvel/SessionBoardContent.h"
#include "Model/AppModel.h"

SessionBoard::SessionBoard(AppModel& model, Instant now, BoardClocks clocks, QWidget* parent)
    : QScrollArea(parent), model_(model) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, Qt::white);
  ground.setColor(QPalette::Base, Qt::white);
  setPalette(ground);
  viewport()->setAutoFillBackground(true);
  content_ = new SessionBoardContent(model_, now, bottomInset, std::nullopt, std::move(clocks));
  setWidget(content_);
  connect(&model_, &AppModel::selectionChanged, this, &SessionBoard::revealSelection);
}

std::optional<int> SessionBoard::step(std::optional<int> from, int count,
                                      CorvelMap::Direction direction) {
  using Direction = CorvelMap::Direction;
  if (count <= 0 || direction == Direction::left || direction == Direction::right)
    return std::nullopt;
  // With 5 rows and no selection, up picks 4 and down picks 0. At either end the step stays where
  // it is instead of wrapping round.
  if (direction == Direction::up) return from ? std::max(0, *from - 1) : count - 1;
  return from ? std::min(count - 1, *from + 1) : 0;
}

void SessionBoard::setNow(Instant now) { content_->setNow(now); }

void SessionBoard::revealSelection() {
  const std::optional<std::string>& selection = model_.selection();
  if (!selection) return;
  BoardRow* row = content_->row(*selection);
  // The selection may name a friend that has no row here, such as one past the row limit; the page
  // then stays put.
  if (!row) return;
  // A row the same change brought has its place once the page is laid out.
  content_->layout()->activate();
  ensureWidgetVisible(row, 0, 0);
}
