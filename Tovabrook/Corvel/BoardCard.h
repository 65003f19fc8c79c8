#pragma once

#include <QColor>
#include <QWidget>

#include "Board/BoardGroup.h"

class ElidedLabel;
class QLabel;

// One count card of the board: a group's title over the number of friends in it, highlighted
// only for friends that need the user.
class BoardCard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int padding = 10;
  static constexpr double cornerRadius = 8;

  struct Look {
    QColor title;
    QColor fill;
    QColor border;
    bool operator==(const Look&) const = default;
  };

  explicit BoardCard(BoardGroup group, QWidget* parent = nullptr);

  static bool highlighted(BoardGroup group, int count);
  static Look look(bool highlighted);

  BoardGroup group() const { return group_; }
  int count() const { return count_; }
  void setCount(int count);
  bool isHighlighted() const { return highlighted(group_, count_); }

  // The card's one spoken element: its title and count.
  QString accessibleText() const;

  ElidedLabel* titleLabel() const { return title_; }
  QLabel* countLabel() const { return countLabel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showCount();

  BoardGroup group_;
  int count_ = 0;
  ElidedLabel* title_;
  QLabel* countLabel_;
};
