#pragma once

#include <memory>
#include <optional>

#include <QMessageBox>
#include <QPoint>
#include <QSize>

#include "Prompts/Alert.h"

// Alerts as Qt message boxes: application-modal, above every other window of the app (the strip
// included), placed on the screen under the pointer, answering through `finished` so that no
// event loop is nested.
class MessageBoxRunner : public AlertRunner {
 public:
  // The box of the alert, not yet shown. Every button has the action role, so that the
  // platform's button layout keeps their order; every text is plain.
  static std::unique_ptr<QMessageBox> build(const Alert& alert);
  // The position of the pressed button among the alert's own, none for any other.
  static std::optional<std::size_t> answer(const QMessageBox& box);
  // The top-left corner, in Qt's coordinates, of a box of `size` on the screen under `pointer`,
  // else on the primary screen; none without screens.
  static std::optional<QPoint> placement(QSize size, QPoint pointer);

  void run(const Alert& alert, Answer answer) override;
};
