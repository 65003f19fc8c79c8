#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

// The titles over the board's columns, laid out with the rows' weights so that each stands over
// its column, with a rule along the bottom.
class BoardColumnTitles : public QWidget {
  Q_OBJECT

 public:
  static constexpr int horizontalPadding = 14;
  static constexpr int verticalPadding = 6;

  explicit BoardColumnTitles(QWidget* parent = nullptr);

  const QList<QLabel*>& titles() const { return titles_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<QLabel*> titles_;
};
