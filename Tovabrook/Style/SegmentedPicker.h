#pragma once

#include <vector>

#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

// Options side by side, exactly one of them chosen: checkable buttons in an exclusive group,
// drawn as one track with the chosen option raised on it. Showing a choice never signals; a
// click emits `chosen` with the option's position.
class SegmentedPicker : public QWidget {
  Q_OBJECT

 public:
  static constexpr int height = 24;
  static constexpr int radius = 6;
  static constexpr int inset = 2;

  explicit SegmentedPicker(const std::vector<QString>& titles, QWidget* parent = nullptr);

  void setCurrent(int index);
  int current() const;
  QAbstractButton* option(int index) const;
  int count() const;

 signals:
  void chosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QButtonGroup* group_;
};
