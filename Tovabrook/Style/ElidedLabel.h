#pragma once

#include <QString>
#include <QWidget>

// One line of plain text that takes the width it is given and, when the text is wider, shows it
// shortened in the middle with "…", so that both ends of a path stay readable.
class ElidedLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  // What the current width shows.
  QString shown() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString text_;
};
