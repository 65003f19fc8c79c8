#pragma once

#include <memory>
#include <optional>

#include <QIcon>
#include <QMessageBox>
#include <QPoint>
#include <QSize>

#include "Prompts/Alert.h"

// Alerts as Qt message boxes: above every other window of the app (the strip included), placed
// on the screen under the pointer, answering through `finished` so that no event loop is nested.
// Without a parent a box holds the whole app; with one, only that window, over which it stands.
class MessageBoxRunner : public AlertRunner {
 public:
  // The platform's ordinary question shows the app's own icon, not an alarm: `appIcon` stands on
  // every warning-style box, and only critical ones show the toolkit's caution sign.
  explicit MessageBoxRunner(QIcon appIcon);

  // The box of the alert, not yet shown. Every button has the action role, so that the
  // platform's button layout keeps their order; every text is plain.
  std::unique_ptr<QMessageBox> build(const Alert& alert, QWidget* parent = nullptr) const;
  // The position of the pressed button among the alert's own, none for any other.
  static std::optional<std::size_t> answer(const QMessageBox& box);
  // The top-left corner, in Qt's coordinates, of a box of `size` on the screen under `pointer`,
  // else on the primary screen; none without screens.
  static std::optional<QPoint> placement(QSize size, QPoint pointer);

  void run(const Alert& alert, QWidget* parent, Answer answer) override;

 private:
  QIcon appIcon_;
};
