#pragma once

#include <QString>
#include <QTextEdit>

// Text from outside that the user may select and copy: plain, wrapped anywhere a line must
// break, and cut to at most `maxLines` lines with "…" at its end or in its middle. It takes the
// height its lines need at the width it is given and lets the wheel through to what holds it.
class SelectableText : public QTextEdit {
  Q_OBJECT

 public:
  SelectableText(const QString& text, int maxLines, Qt::TextElideMode mode,
                 QWidget* parent = nullptr);

  // The text as given; what shows may be shorter.
  const QString& text() const { return text_; }
  void setText(const QString& text);
  QString shown() const { return toPlainText(); }

  // The longest form of the text that wraps to at most `maxLines` lines of `width`.
  static QString clamped(const QString& text, const QFont& font, double width, int maxLines,
                         Qt::TextElideMode mode);
  // The lines the text wraps to at that width.
  static int lineCount(const QString& text, const QFont& font, double width);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void fit();

  QString text_;
  int maxLines_;
  Qt::TextElideMode mode_;
};
