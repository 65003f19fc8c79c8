#pragma once

#include <QColor>
#include <QWidget>

class QVBoxLayout;

// One group of a settings pane: an optional header over a card that holds the rows, with a
// hairline between two rows that show, and an optional footer under the card. A hidden row takes no
// room and draws no line. The same card in both looks.
class FormSection : public QWidget {
  Q_OBJECT

 public:
  static constexpr int headerSpacing = 6;
  static constexpr int cardRadius = 8;
  static constexpr int horizontalPadding = 14;
  static constexpr int verticalPadding = 10;
  // Room above and below the hairline between two rows.
  static constexpr int rowGap = 7;

  static QColor cardFill();
  static QColor cardBorder();
  static QColor hairline();

  explicit FormSection(QWidget* header = nullptr, QWidget* parent = nullptr,
                       QWidget* footer = nullptr);

  // The row is the section's from then on; returns it.
  QWidget* addRow(QWidget* row);
  QWidget* insertRow(int index, QWidget* row);

  QWidget* header() const { return header_; }
  QWidget* footer() const { return footer_; }
  // The card's frame in the section's coordinates.
  QRect cardFrame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* header_;
  QWidget* footer_;
  QWidget* card_;
  QVBoxLayout* rows_;
};
