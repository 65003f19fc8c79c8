#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "Characters/CharacterAssignment.h"
#include "L10n/AppTheme.h"
#include "State/CorvelState.h"

class QAbstractButton;
class QLabel;

// The legend sheet: what each state of a friend looks like, by one sample dessert or an initials
// tile, with its label and what it means. It always speaks of the default thresholds, not the
// user's, holds no state and draws no background of its own, so that it draws the same in a
// sheet and into an image without a window.
class LegendView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int fixedWidth = 400;
  static constexpr int padding = 20;
  static constexpr int spacing = 12;
  static constexpr int rowSpacing = 6;
  static constexpr int rowItemSpacing = 12;
  static constexpr double characterSize = 36;
  static constexpr QSize characterBox{52, 42};
  static constexpr double tileSize = 28;
  static constexpr int tileBoxWidth = 52;

  // One state's row.
  struct Row {
    CorvelState state;
    QWidget* picture;
    QLabel* label;
    QLabel* meaning;
  };

  // `dismiss` runs on "닫기" and Return.
  LegendView(AppTheme theme, CharacterAssignment sample, std::function<void()> dismiss,
             QWidget* parent = nullptr);

  QLabel* title() const { return title_; }
  const std::vector<Row>& rows() const { return rows_; }
  QAbstractButton* closeButton() const { return close_; }

  QSize sizeHint() const override;

 private:
  QLabel* title_;
  std::vector<Row> rows_;
  QAbstractButton* close_;
};
