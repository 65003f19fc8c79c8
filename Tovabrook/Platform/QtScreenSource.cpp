/*
 * Follows Qt's screen list, primary screen and geometries, and folds bursts of their signals into
 * one notice. A screen is watched from construction or from when it is added; the list itself is
 * not stored but read afresh on each call.
 */
#include "Platform/QtScreenSource.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Platform/Screens.h"

QtScreenSource::QtScreenSource(QObject* parent) : ScreenSource(parent) {
  auto* application = qGuiApp;
  connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    watch(screen);
    noteChange();
  });
  connect(application, &QGuiApplication::screenRemoved, this, &QtScreenSource::noteChange);
  connect(application, &QGuiApplication::primaryScreenChanged, this, &QtScreenSource::noteChange);
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
}

std::vector<ScreenInfo> QtScreenSource::screens() const { return Screens::current(); }

void QtScreenSource::watch(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, &QtScreenSource::noteChange);
  connect(screen, &QScreen::availableGeometryChanged, this, &QtScreenSource::noteChange);
}

void QtScreenSource::noteChange() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the emit, so that a change made by a listener queues a notice of its own.
    pending_ = false;
    emit changed();
  });
}
