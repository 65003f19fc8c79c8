/*
 * Builds one toast as a row of child widgets and paints the backdrop behind them. The constructor
 * asks the static helpers for whatever depends on the toast's kind and the look, and moves the two
 * callbacks into the buttons' click handlers. Text is wrapped once, at construction, so a
 * different toast needs a new view. Painting goes straight to the widget or through a canvas,
 * depending on the surface, and both ways end in the same backdrop routine.
 */
#include "Strip/Toast/LetGoToastView.h"

#include <utility>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QToolButton>

#include "L10n/L10n.h"
#include "Paint/ContinuousRoundedRect.h"
#include "Paint/ShadowLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Style/SymbolIcon.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"
#include "Style/ThemedButton.h"

namespace {

constexpr double iconSize = 16;
constexpr int closeSize = 12;

QColor inkAt60() {
  QColor ink = Theme::ink();
  ink.setAlphaF(0.6f);
  return ink;
}

QColor foreground(AppTheme theme) {
  return theme == AppTheme::serious ? Colour::srgb(SeriousPalette::textHex) : Theme::ink();
}

}  // namespace

// Hints and the two strip moves use one glyph in every look. Outside the dessert look, letGo and
// broughtBack share an arrow, so there only the text tells them apart.
std::string LetGoToastView::symbol(ToastKind kind, AppTheme theme) {
  const bool dessert = theme == AppTheme::dessert;
  switch (kind) {
    case ToastKind::letGo:
      return dessert ? "hand.wave.fill" : "arrow.uturn.backward";
    case ToastKind::failure:
      return dessert ? "exclamationmark.bubble.fill" : "exclamationmark.triangle";
    case ToastKind::hint:
      return "hourglass";
    case ToastKind::notice:
      return dessert ? "info.circle.fill" : "info.circle";
    case ToastKind::stripOut:
      return "rectangle.badge.minus";
    case ToastKind::stripIn:
      return "rectangle.badge.plus";
    case ToastKind::broughtBack:
      return dessert ? "house.fill" : "arrow.uturn.backward";
    case ToastKind::stripHidden:
      return dessert ? "eye.slash.fill" : "eye.slash";
  }
  return {};
}

// The serious look singles out failures, the others single out hints: a failure there gets the
// same accent as a notice.
QColor LetGoToastView::iconColour(ToastKind kind, AppTheme theme) {
  if (theme == AppTheme::serious)
    return Colour::srgb(kind == ToastKind::failure ? SeriousPalette::troubleHex
                                                   : SeriousPalette::secondaryHex);
  return kind == ToastKind::hint ? inkAt60() : Theme::accent();
}

bool LetGoToastView::multiLine(ToastKind kind) {
  return kind == ToastKind::failure || kind == ToastKind::notice || kind == ToastKind::stripHidden;
}

QFont LetGoToastView::font(AppTheme theme) {
  return themeFont(
      theme, fontSize,
      theme == AppTheme::serious ? ArtFonts::Weight::semibold : ArtFonts::Weight::bold);
}

// Lays the text out only to find where it breaks, then returns it with those breaks as newlines.
// Text that fits one line comes back without any.
QString LetGoToastView::shownText(const QString& text, const QFont& font, bool multiLine) {
  if (!multiLine) return text;
  QTextLayout layout(text, font);
  QTextOption option;
  // A word wider than the line, such as a long path, is broken inside rather than left to
  // overflow.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width must be set before the line's length is read, since it decides how much text the
    // line takes.
    line.setLineWidth(multiLineWidth);
    // With a count of 3 this holds once two lines are stored, so the third takes everything from
    // its start onwards.
    if (lines.size() == multiLineCount - 1) {
      // The last line shown takes the rest, cut to the width with an ellipsis.
      const QString rest = text.mid(line.textStart()).simplified();
      lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, multiLineWidth));
      break;
    }
    lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
  }
  layout.endLayout();
  return lines.join('\n');
}

LetGoToastView::LetGoToastView(const LetGoToast& toast, AppTheme theme, std::function<void()> undo,
                               std::function<void()> close, int padding, Surface surface,
                               QWidget* parent)
    : QWidget(parent), theme_(theme), padding_(padding), surface_(surface) {
  auto* row = new QHBoxLayout(this);
  row->setSpacing(10);
  // Padding is added to the inner margins because the backdrop is inset by it too: with padding 12
  // the row starts 26 in, still 14 inside the backdrop's edge.
  row->setContentsMargins(padding + 14, padding + 9, padding + 14, padding + 9);
  // Keeps the widget at the row's size hint, so the toast is as large as its content and can't be
  // resized.
  row->setSizeConstraint(QLayout::SetFixedSize);

  row->addWidget(
      new SymbolMark(symbol(toast.kind, theme), iconSize, iconColour(toast.kind, theme), this), 0,
      Qt::AlignVCenter);

  // The same font measures the line breaks and draws the label; with two different ones the lines
  // could miss the multi-line width.
  const QFont shownFont = font(theme);
  // Session names are outside text: never read as markup.
  text_ = new QLabel(
      shownText(QString::fromStdString(toast.text), shownFont, multiLine(toast.kind)), this);
  // Plain text also keeps the newlines from shownText, which rich text would collapse into spaces.
  text_->setTextFormat(Qt::PlainText);
  text_->setFont(shownFont);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::WindowText, foreground(theme));
  text_->setPalette(palette);
  row->addWidget(text_, 0, Qt::AlignVCenter);

  if (toast.kind.undoable()) {
    undo_ = themedButton(theme, QString::fromStdString(L10n::tr("되돌리기")), true, {}, this);
    undo_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Called without a check, so `undo` must hold a function for an undoable kind; an empty one
    // would throw on the click. The same goes for `close` below.
    connect(undo_, &QAbstractButton::clicked, this, [undo = std::move(undo)] { undo(); });
    row->addWidget(undo_, 0, Qt::AlignVCenter);
  }

  auto* closeButton = new QToolButton(this);
  closeButton->setAutoRaise(true);
  closeButton->setFocusPolicy(Qt::NoFocus);
  closeButton->setIcon(symbolIcon(
      "xmark", closeSize,
      theme == AppTheme::serious ? Colour::srgb(SeriousPalette::secondaryHex) : inkAt60()));
  closeButton->setIconSize(QSize(closeSize, closeSize));
  // The button shows only an icon, so a screen reader depends on this name.
  closeButton->setAccessibleName(QString::fromStdString(L10n::tr("닫기")));
  connect(closeButton, &QAbstractButton::clicked, this, [close = std::move(close)] { close(); });
  close_ = closeButton;
  row->addWidget(close_, 0, Qt::AlignVCenter);
}

void LetGoToastView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (surface_ == Surface::blended) {
    paintBackdrop(painter);
    return;
  }
  canvas_.paint(size(), devicePixelRatioF(), event->region(),
                [this](QPainter& canvas) { paintBackdrop(canvas); });
  canvas_.drawOn(painter, event->region());
}

void LetGoToastView::paintBackdrop(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF backdrop = QRectF(rect()).adjusted(padding_, padding_, -padding_, -padding_);
  if (theme_ == AppTheme::serious) {
    painter.fillPath(continuousRoundedRect(backdrop, 8), Qt::white);
    // A pen is centred on its path, so the 1-wide border is inset by 0.5 to stay inside the
    // backdrop, and the radius drops from 8 to 7.5 to keep the curves parallel.
    const QRectF edge = backdrop.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.strokePath(continuousRoundedRect(edge, 7.5),
                       QPen(Colour::srgb(SeriousPalette::borderHex), 1));
    return;
  }
  // Half the height makes the ends fully round: a backdrop 36 high gets radius 18, and its 2-wide
  // border runs 1 further in at radius 17.
  const double radius = backdrop.height() / 2;
  ShadowLayer::paint(
      painter, backdrop,
      [&](QPainter& layer) {
        layer.setRenderHint(QPainter::Antialiasing);
        layer.fillPath(continuousRoundedRect(backdrop, radius), Theme::paper());
        const QRectF edge = backdrop.adjusted(1, 1, -1, -1);
        layer.strokePath(continuousRoundedRect(edge, radius - 1), QPen(Theme::ink(), 2));
      },
      Palette::stickerShadow(), 4, QPointF(0, 2), surface_);
}
