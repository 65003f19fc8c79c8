#pragma once

#include <QWidget>

class AppModel;
class CorvelFooter;

// The white band at the foot of the board that holds the footer line, as high as the room the
// board keeps free under its last row, with a rule along its top.
class BoardFooterBand : public QWidget {
  Q_OBJECT

 public:
  static constexpr int bandHeight = 56;
  static constexpr int horizontalPadding = 12;

  explicit BoardFooterBand(AppModel& model, QWidget* parent = nullptr);

  CorvelFooter* footer() const { return footer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CorvelFooter* footer_;
};
