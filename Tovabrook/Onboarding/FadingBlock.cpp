/*
 * Cross-fades a change of rows by laying a picture of the old ones over the live new ones.
 * change() grabs content_, runs the change and starts the fade, whose values raise the content's
 * opacity by as much as they lower the picture's. When the fade finishes, the picture is hidden
 * and the effect switched off.
 */
#include "Onboarding/FadingBlock.h"

#include <utility>

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

#include "Style/StandardFade.h"

// The picture of the rows as they were, drawn over the new ones at the fade's remaining opacity.
class FadingBlock::Before : public QWidget {
 public:
  explicit Before(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  void start(QPixmap picture) {
    picture_ = std::move(picture);
    // The picture counts device pixels, the widget logical ones: 600 pixels at a ratio of 2 cover
    // 300.
    setGeometry(QRect(QPoint(), picture_.deviceIndependentSize().toSize()));
    raise();
    show();
  }
  void setOpacity(double opacity) {
    opacity_ = opacity;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
  double opacity_ = 1;
};

FadingBlock::FadingBlock(int spacing, QWidget* parent)
    : QWidget(parent),
      content_(new QWidget(this)),
      stack_(new QVBoxLayout(content_)),
      shown_(new QGraphicsOpacityEffect(content_)),
      before_(new Before(this)),
      fade_(new StandardFade(this)) {
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->setSpacing(spacing);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(content_);
  shown_->setEnabled(false);
  content_->setGraphicsEffect(shown_);
  before_->hide();
  connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const double shown = value.toDouble();
    shown_->setOpacity(shown);
    before_->setOpacity(1 - shown);
  });
  connect(fade_, &QVariantAnimation::finished, this, [this] {
    shown_->setEnabled(false);
    before_->hide();
  });
}

void FadingBlock::change(const std::function<void()>& apply) {
  if (!isVisible()) {
    apply();
    return;
  }
  // Clears a fade still running, so that the grab takes the rows at full opacity and not half
  // faded.
  fade_->stop();
  before_->hide();
  shown_->setEnabled(false);
  QPixmap picture = content_->grab();
  apply();
  before_->start(std::move(picture));
  // Both ends are set before the effect is enabled, so the new rows don't flash at full strength.
  shown_->setOpacity(0);
  before_->setOpacity(1);
  shown_->setEnabled(true);
  fade_->start();
}

bool FadingBlock::fading() const { return fade_->running(); }

double FadingBlock::progress() const { return fade_->progress(); }
