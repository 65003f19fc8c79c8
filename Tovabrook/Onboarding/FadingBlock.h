#pragma once

#include <functional>

#include <QPixmap>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVBoxLayout;
class StandardFade;

// A block of rows whose change cross-fades along the standard fade: what it showed fades out
// while what it shows now fades in.
class FadingBlock : public QWidget {
  Q_OBJECT

 public:
  FadingBlock(int spacing, QWidget* parent = nullptr);

  // The rows, in a column of its own.
  QVBoxLayout& stack() const { return *stack_; }
  // Runs the change and fades to its result; off screen it only runs it.
  void change(const std::function<void()>& apply);
  bool fading() const;
  // 0 to 1 along the curve: how far the new rows have come in; 1 when no fade runs.
  double progress() const;

 private:
  class Before;

  QWidget* content_;
  QVBoxLayout* stack_;
  QGraphicsOpacityEffect* shown_;
  Before* before_;
  StandardFade* fade_;
};
