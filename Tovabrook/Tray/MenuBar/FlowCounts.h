#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>

// Count chips in item order, wrapping to the width they are given.
class FlowCounts : public QWidget {
  Q_OBJECT

 public:
  struct Item {
    std::string label;
    QColor colour;
    std::int64_t count;
    bool operator==(const Item&) const = default;
  };

  static constexpr int spacing = 5;
  static constexpr int lineSpacing = 4;

  explicit FlowCounts(const std::vector<Item>& items, QWidget* parent = nullptr);
};

// One chip: a dot in the colour, then "label count", on a capsule of the colour at 22 %.
class CountChip : public QWidget {
  Q_OBJECT

 public:
  explicit CountChip(const FlowCounts::Item& item, QWidget* parent = nullptr);

  const FlowCounts::Item& item() const { return item_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FlowCounts::Item item_;
};
