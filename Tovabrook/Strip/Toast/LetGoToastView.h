#pragma once

#include <functional>
#include <string>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "L10n/AppTheme.h"
#include "Model/LetGoToast.h"
#include "Paint/OpaqueCanvas.h"
#include "Paint/Surface.h"
#include "Toast/ToastKind.h"

class QAbstractButton;
class QLabel;

// A toast's content: the kind's icon, the text, the undo button for the kinds that have one and
// the close button, in a row on the look's backdrop. `padding` is clear room around the backdrop
// for its shadow. For an opaque surface the backdrop casts none and each of its pixels is opaque
// or clear.
class LetGoToastView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double fontSize = 13;
  static constexpr int multiLineWidth = 360;
  static constexpr int multiLineCount = 3;

  LetGoToastView(const LetGoToast& toast, AppTheme theme, std::function<void()> undo,
                 std::function<void()> close, int padding = 0, Surface surface = Surface::blended,
                 QWidget* parent = nullptr);

  static std::string symbol(ToastKind kind, AppTheme theme);
  static QColor iconColour(ToastKind kind, AppTheme theme);
  // Failures, notices and the hidden strip's toast wrap; the others keep to one line.
  static bool multiLine(ToastKind kind);
  static QFont font(AppTheme theme);
  // The text as the toast shows it: on one line as it is, or wrapped within the multi-line
  // width to at most three lines, the last one elided.
  static QString shownText(const QString& text, const QFont& font, bool multiLine);

  QLabel* textLabel() const { return text_; }
  // None for a kind without undo.
  QAbstractButton* undoButton() const { return undo_; }
  QAbstractButton* closeButton() const { return close_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintBackdrop(QPainter& painter) const;

  AppTheme theme_;
  int padding_;
  Surface surface_;
  OpaqueCanvas canvas_;
  QLabel* text_;
  QAbstractButton* undo_ = nullptr;
  QAbstractButton* close_;
};
