/*
 * Saves a window's geometry to the settings as base64 text and restores it from there, following
 * the window through an event filter. Moves and resizes restart a single-shot timer, so a run of
 * them less than 500 ms apart ends in one write. Hiding writes at once.
 */
#include "Windows/CorvelFrameMemory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

CorvelFrameMemory::CorvelFrameMemory(QWidget& window, AppSettings& settings)
    : QObject(&window), window_(window), settings_(settings) {
  settle_.setSingleShot(true);
  settle_.setInterval(settleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &CorvelFrameMemory::save);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
          &CorvelFrameMemory::savePending);
  window_.installEventFilter(this);
}

bool CorvelFrameMemory::restore() {
  const auto saved = settings_.corvelFrame();
  return saved &&
         window_.restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*saved)));
}

bool CorvelFrameMemory::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        // Changes made before the window is shown, such as restoring the frame, are not written
        // back.
        if (window_.isVisible()) settle_.start();
        break;
      case QEvent::Hide:
        save();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void CorvelFrameMemory::save() {
  // Drops a waiting write, so that hiding just after a move does not save the same frame twice.
  settle_.stop();
  settings_.setCorvelFrame(window_.saveGeometry().toBase64().toStdString());
}

void CorvelFrameMemory::savePending() {
  if (settle_.isActive()) save();
}
