#include "Windows/CorvelMapArea.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "Corvel/CorvelMapView.h"
#include "Corvel/CorvelUnderMap.h"
#include "Corvel/ScaledFit.h"
#include "Map/CorvelMap.h"
#include "Scenes/SceneTint.h"

namespace {

int up(double points) { return static_cast<int>(std::ceil(points)); }

}  // namespace

CorvelMapArea::CorvelMapArea(AppModel& model, SceneKind scene, QWidget* parent)
    : QWidget(parent),
      scene_(scene),
      scroll_(new QScrollArea(this)),
      page_(new QWidget),
      fit_(new ScaledFit(1, page_)) {
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setWidget(page_);
  // The backdrop shows through the scrolled page, which the scroll area would fill.
  scroll_->viewport()->setAutoFillBackground(false);
  page_->setAutoFillBackground(false);
  map_ = &fit_->add(std::make_unique<CorvelMapView>(model, minRows, scene));
  band_ = &fit_->add(std::make_unique<CorvelUnderMap>(model, CorvelMap::width));
  // The stack grows when the map needs more rows.
  fit_->installEventFilter(this);
}

double CorvelMapArea::scale() const { return fit_->scale(); }

void CorvelMapArea::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), SceneTint::window(scene_));
}

void CorvelMapArea::resizeEvent(QResizeEvent*) {
  scroll_->setGeometry(rect());
  fitToRoom();
}

bool CorvelMapArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fit_ && event->type() == QEvent::Resize) fitToRoom();
  return QWidget::eventFilter(watched, event);
}

void CorvelMapArea::fitToRoom() {
  // Whether the page scrolls up and down is decided for the whole width, so that the scroll bar
  // it brings never changes the answer; its room then comes off the width the map fits into.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const QSizeF natural = fit_->naturalSize();
  const auto pageFor = [&](int room) {
    const double scale = CorvelMap::scale(room - CorvelMap::sidePadding);
    return QSize(std::max(room, up(natural.width() * scale + 2 * margin)),
                 up(natural.height() * scale + margin));
  };
  const int whole = width();
  const QSize wholePage = pageFor(whole);
  const int wholeHeight = height() - (wholePage.width() > whole ? bar : 0);
  const bool scrollsDown = wholePage.height() > wholeHeight;
  scroll_->setVerticalScrollBarPolicy(scrollsDown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const int room = whole - (scrollsDown ? bar : 0);
  const double scale = CorvelMap::scale(room - CorvelMap::sidePadding);
  fit_->setScale(scale);
  const QSize page = pageFor(room);
  const int viewportHeight = height() - (page.width() > room ? bar : 0);
  page_->resize(page.width(), std::max(page.height(), viewportHeight));
  // From the drawn width, not the widget's, which rounds up.
  fit_->move(static_cast<int>(std::lround((page.width() - natural.width() * scale) / 2)), margin);
}
