/*
 * Cuts a text to a line limit and shows the result in a read-only text edit. The full text is kept
 * apart from the shown one, and a new text, width or font runs the cut again from the full text,
 * so a widened widget regains what a narrow one lost. Measuring happens in throwaway documents
 * with the widget's own margin, font and wrapping, so that the counts match what it shows.
 */
#include "Corvel/SelectableText.h"

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

namespace {

const QChar ellipsis(0x2026);

QTextOption wrapping() {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The text laid out as the widget lays it out.
void layOut(QTextDocument& document, const QString& text, const QFont& font, double width) {
  document.setDocumentMargin(0);
  document.setDefaultFont(font);
  document.setDefaultTextOption(wrapping());
  document.setPlainText(text);
  document.setTextWidth(width);
}

// The first `count` characters, never ending inside a pair of surrogates.
QString head(const QString& text, qsizetype count) {
  // A cut after the first half of a pair drops that half as well: keeping 1 of an emoji's 2 units
  // leaves an empty string.
  if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate()) --count;
  return text.left(count);
}

// The last `count` characters, never starting inside a pair of surrogates.
QString tail(const QString& text, qsizetype count) {
  if (count > 0 && count < text.size() && text.at(text.size() - count).isLowSurrogate()) --count;
  return text.right(count);
}

QString shortened(const QString& text, qsizetype kept, Qt::TextElideMode mode) {
  // The front gets the odd character: 5 kept gives 3, the ellipsis and 2. Every mode but the
  // middle one cuts at the end.
  if (mode == Qt::ElideMiddle) return head(text, (kept + 1) / 2) + ellipsis + tail(text, kept / 2);
  return head(text, kept) + ellipsis;
}

}  // namespace

SelectableText::SelectableText(const QString& text, int maxLines, Qt::TextElideMode mode,
                               QWidget* parent)
    : QTextEdit(parent), maxLines_(maxLines), mode_(mode) {
  setReadOnly(true);
  setAcceptRichText(false);
  // Set after setReadOnly, which resets these flags itself and would take keyboard selection away
  // again.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::ClickFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDocumentMargin(0);
  setViewportMargins(0, 0, 0, 0);
  viewport()->setAutoFillBackground(false);
  setAutoFillBackground(false);
  QPalette clear = palette();
  clear.setColor(QPalette::Base, Qt::transparent);
  setPalette(clear);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setText(text);
}

void SelectableText::setText(const QString& text) {
  text_ = text;
  fit();
  updateGeometry();
}

int SelectableText::lineCount(const QString& text, const QFont& font, double width) {
  QTextDocument document;
  layOut(document, text, font, width);
  // Asking for the size finishes the layout, which the line counts below rely on.
  document.documentLayout()->documentSize();
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    lines += block.layout()->lineCount();
  return lines;
}

QString SelectableText::clamped(const QString& text, const QFont& font, double width, int maxLines,
                                Qt::TextElideMode mode) {
  // A limit of 0 or less means no limit.
  if (maxLines <= 0 || lineCount(text, font, width) <= maxLines) return text;
  // The most characters kept that still fit, found by halving.
  qsizetype fits = 0, fails = text.size();
  // With 10 characters and room for 6, the middles are 5, 7 and 6, and the search stops at 6
  // fitting and 7 failing. Keeping 0 is taken to fit unmeasured, so the ellipsis alone is the
  // shortest result.
  while (fails - fits > 1) {
    const qsizetype middle = (fits + fails) / 2;
    if (lineCount(shortened(text, middle, mode), font, width) <= maxLines)
      fits = middle;
    else
      fails = middle;
  }
  return shortened(text, fits, mode);
}

int SelectableText::heightForWidth(int width) const {
  QTextDocument document;
  layOut(document, clamped(text_, font(), width, maxLines_, mode_), font(), width);
  return static_cast<int>(std::ceil(document.size().height()));
}

QSize SelectableText::sizeHint() const {
  const QFontMetricsF metrics(font());
  int widest = 0;
  // The extra pixel makes even an empty text ask for a width of 1, so the height is not measured
  // at width 0.
  for (const QString& line : text_.split('\n'))
    widest = std::max(widest, static_cast<int>(std::ceil(metrics.horizontalAdvance(line))) + 1);
  return {widest, heightForWidth(widest)};
}

QSize SelectableText::minimumSizeHint() const {
  return {0, static_cast<int>(std::ceil(QFontMetricsF(font()).height()))};
}

void SelectableText::fit() {
  const QString shown = clamped(text_, font(), viewport()->width(), maxLines_, mode_);
  // Setting the text would drop the user's selection, so an unchanged cut is left alone.
  if (shown != toPlainText()) setPlainText(shown);
}

void SelectableText::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  fit();
}

void SelectableText::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fit();
    updateGeometry();
  }
}

// Nothing here scrolls; the pane around it may.
void SelectableText::wheelEvent(QWheelEvent* event) { event->ignore(); }
