#include "Prompts/MessageBoxRunner.h"

#include <utility>

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "Platform/Screens.h"
#include "Platform/StripLevel.h"
#include "Prompts/AlertPlacement.h"

namespace {

constexpr const char* positionProperty = "alertButton";

// Shows the box in front of everything, where it belongs: one without a parent on the pointer's
// screen, one with a parent where the toolkit puts it over that window.
void bringToFront(QMessageBox& box) {
  if (!box.parentWidget())
    if (const auto at = MessageBoxRunner::placement(box.size(), QCursor::pos())) box.move(*at);
  box.raise();
  box.activateWindow();
}

}  // namespace

MessageBoxRunner::MessageBoxRunner(QIcon appIcon) : appIcon_(std::move(appIcon)) {}

std::unique_ptr<QMessageBox> MessageBoxRunner::build(const Alert& alert, QWidget* parent) const {
  auto box = std::make_unique<QMessageBox>(parent);
  if (alert.style == Alert::Style::critical) {
    box->setIcon(QMessageBox::Warning);
  } else {
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    box->setIconPixmap(appIcon_.pixmap(QSize(side, side), box->devicePixelRatioF()));
  }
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
  box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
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

void MessageBoxRunner::run(const Alert& alert, QWidget* parent, Answer answer) {
  QMessageBox* box = build(alert, parent).release();
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QDialog::finished, box,
                   [box, answer = std::move(answer)] { answer(MessageBoxRunner::answer(*box)); });
  box->adjustSize();
  // Without a parent show() rather than open(): open() would make the box window-modal, which
  // then blocks nothing. Either way the answer comes through `finished`, with no loop nested.
  if (parent)
    box->open();
  else
    box->show();
  bringToFront(*box);
  // Again once it is on screen, since only then is its frame known, and the window manager may
  // have placed or stacked it on its own meanwhile.
  QTimer::singleShot(0, box, [box] { bringToFront(*box); });
}
