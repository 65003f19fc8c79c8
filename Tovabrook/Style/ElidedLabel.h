#pragma once

#include <QString>
#include <QWidget>

// One line of plain text that takes the width it is given and, when the text is wider, shows it
// shortened with "…": by default in the middle, so that both ends of a path stay readable, or at
// its end, as names are.
class ElidedLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);
  ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  // What the current width shows.
  QString shown() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString text_;
  Qt::TextElideMode mode_;
};
