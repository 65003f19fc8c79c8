#pragma once

#include <QColor>
#include <QVBoxLayout>
#include <QWidget>

#include "L10n/AppTheme.h"

// A card of the detail pane: its content padded on a rounded ground with an inner border, grey
// in the plain look, paper outlined in ink in the dessert look.
class DetailCard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int padding = 10;
  static constexpr int spacing = 6;

  struct Look {
    double cornerRadius;
    QColor fill;
    QColor border;
    double borderWidth;
  };
  static Look look(AppTheme theme);

  explicit DetailCard(AppTheme theme, QWidget* parent = nullptr);

  // Where the content goes, top to bottom.
  QVBoxLayout* column() const { return column_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppTheme theme_;
  QVBoxLayout* column_;
};
