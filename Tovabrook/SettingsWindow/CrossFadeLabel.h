#pragma once

#include <QString>
#include <QWidget>

class StandardFade;

// One line of plain text that, on a change, fades the old text out and the new one in along the
// standard fade.
class CrossFadeLabel : public QWidget {
  Q_OBJECT

 public:
  explicit CrossFadeLabel(const QString& text = {}, QWidget* parent = nullptr);

  // A text equal to the shown one changes nothing.
  void setText(const QString& text);
  const QString& text() const { return text_; }
  // While a fade runs, the text it fades out.
  const QString& fadingText() const { return fading_; }
  // 0 to 1 along the curve: how far the new text has come in; 1 when no fade runs.
  double progress() const;
  bool fading() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QString fading_;
  StandardFade* fade_;
};
