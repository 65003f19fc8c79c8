#include "Prompts/Sheet.h"

#include <utility>

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "Prompts/CloseObserver.h"

namespace Prompts {
namespace {

// A dialog that only closes: Escape's reject does nothing, and every close is accepted, where a
// plain dialog would turn a close into a reject.
class SheetDialog : public QDialog {
 public:
  explicit SheetDialog(QWidget& window)
      : QDialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint) {}

  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->accept(); }
};

// In a dialog a push button takes Return for itself while it has the focus; the content's keys
// route Return to its one default button instead.
void leaveReturnToTheContent(QWidget& content) {
  for (QPushButton* button : content.findChildren<QPushButton*>()) button->setAutoDefault(false);
}

// Before it is shown the dialog's frame is not known yet; it is taken to be its window's.
void centreOver(QWidget& dialog, const QWidget& window) {
  const QSize frame = dialog.size() + window.frameSize() - window.size();
  QRect placed(QPoint(), frame);
  placed.moveCenter(window.frameGeometry().center());
  dialog.move(placed.topLeft());
}

}  // namespace

QPointer<QDialog> presentSheet(const SheetContent& content, QWidget& over,
                               std::function<void()> done) {
  QWidget& window = *over.window();
  auto* dialog = new SheetDialog(window);
  dialog->setWindowModality(Qt::WindowModal);
  const QPointer<QDialog> sheet(dialog);
  std::unique_ptr<QWidget> made = content([sheet] {
    if (sheet) sheet->close();
  });
  leaveReturnToTheContent(*made);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(made.release());
  layout->activate();
  new CloseObserver(*dialog, [dialog, done = std::move(done)] {
    if (done) done();
    dialog->deleteLater();
  });
  centreOver(*dialog, window);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return sheet;
}

}  // namespace Prompts
