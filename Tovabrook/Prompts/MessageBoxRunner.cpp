#include "Prompts/MessageBoxRunner.h"

#include <utility>

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "Platform/Screens.h"
#include "Platform/StripLevel.h"
#include "Prompts/AlertPlacement.h"

namespace {

constexpr const char* positionProperty = "alertButton";

// Shows the box in front of everything and where it belongs; run again once it is on screen,
// since the window manager may have placed or stacked it on its own meanwhile.
void bringToFront(QMessageBox& box) {
  if (const auto at = MessageBoxRunner::placement(box.size(), QCursor::pos())) box.move(*at);
  box.raise();
  box.activateWindow();
}

}  // namespace

std::unique_ptr<QMessageBox> MessageBoxRunner::build(const Alert& alert) {
  auto box = std::make_unique<QMessageBox>();
  box->setIcon(alert.style == Alert::Style::critical ? QMessageBox::Critical
                                                     : QMessageBox::Warning);
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdString(alert.message));
  if (alert.informative) {
    box->setInformativeText(QString::fromStdString(*alert.informative));
    // The informative label is made with rich text detection on; names and notes are not markup.
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel"))
      label->setTextFormat(Qt::PlainText);
  }
  for (std::size_t at = 0; at < alert.buttons.size(); ++at) {
    QPushButton* button =
        box->addButton(QString::fromStdString(alert.buttons[at]), QMessageBox::ActionRole);
    button->setProperty(positionProperty, static_cast<qulonglong>(at));
    if (at == 0) box->setDefaultButton(button);
    if (alert.cancelButton == at) box->setEscapeButton(button);
  }
  if (alert.buttons.empty()) box->setStandardButtons(QMessageBox::Ok);
  // Modality first: the box's own setter sets its window flags afresh.
  box->setWindowModality(Qt::ApplicationModal);
  StripLevels::set(*box, StripLevel::aboveStrip);
  return box;
}

std::optional<std::size_t> MessageBoxRunner::answer(const QMessageBox& box) {
  const QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return std::nullopt;
  const QVariant position = clicked->property(positionProperty);
  if (!position.isValid()) return std::nullopt;
  return static_cast<std::size_t>(position.toULongLong());
}

std::optional<QPoint> MessageBoxRunner::placement(QSize size, QPoint pointer) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return std::nullopt;
  const QScreen* screen = QGuiApplication::screenAt(pointer);
  if (!screen) screen = primary;
  const QRect origin = primary->geometry();
  const Rect visible = Screens::fromQt(screen->availableGeometry(), origin);
  const Point at = AlertPlacement::origin(visible, {double(size.width()), double(size.height())});
  const QRectF frame =
      Screens::toQt(Rect(at, {double(size.width()), double(size.height())}), origin);
  return frame.topLeft().toPoint();
}

void MessageBoxRunner::run(const Alert& alert, Answer answer) {
  QMessageBox* box = build(alert).release();
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QDialog::finished, box,
                   [box, answer = std::move(answer)] { answer(MessageBoxRunner::answer(*box)); });
  // show() rather than open(): open() would make a box without a parent window-modal, which
  // blocks nothing; the answer still comes through `finished`, with no loop nested.
  box->adjustSize();
  box->show();
  bringToFront(*box);
  QTimer::singleShot(0, box, [box] { bringToFront(*box); });
}
