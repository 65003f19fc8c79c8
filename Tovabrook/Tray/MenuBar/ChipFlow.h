#pragma once

#include <optional>
#include <vector>

#include <QLayout>
#include <QList>
#include <QSize>

// Lays its items out left to right, starting a new line when the next one would pass the width,
// each at its ideal size; the first item of a line never wraps, so one wider than the width
// stands alone.
class ChipFlow : public QLayout {
 public:
  struct Placed {
    int index;
    QSize size;
    bool operator==(const Placed&) const = default;
  };
  using Line = std::vector<Placed>;

  // The lines for items of these sizes; without a width everything stands on one line.
  static std::vector<Line> rows(const std::vector<QSize>& sizes, std::optional<int> width,
                                int spacing);
  // The lines' tallest items with the line spacing between them.
  static int height(const std::vector<Line>& lines, int lineSpacing);
  // The widest line, its items and the spacing between them.
  static int width(const std::vector<Line>& lines, int spacing);

  ChipFlow(int spacing, int lineSpacing, QWidget* parent = nullptr);
  ~ChipFlow() override;

  int lineSpacing() const { return lineSpacing_; }

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  std::vector<Line> lines(std::optional<int> width) const;

  QList<QLayoutItem*> items_;
  int lineSpacing_;
};
