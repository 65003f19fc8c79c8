#pragma once

#include <QAbstractButton>
#include <QString>

class HelpPopover;

// A question mark that shows an explanation below itself; a click outside the explanation, or
// on the question mark again, closes it.
class HelpButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int symbolSize = 15;

  explicit HelpButton(const QString& text, QWidget* parent = nullptr);

  const QString& explanation() const { return text_; }
  // The explanation, made on the first click and kept; none before.
  HelpPopover* popover() const { return popover_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void toggle();

  QString text_;
  HelpPopover* popover_ = nullptr;
};
