/*
 * Lays out a column of fixed width: a title, one row for each state that StateLegend lists, and a
 * close button. A row sets a picture beside a label and its meaning, and its widgets are also kept
 * in rows_ for callers. The look decides between tile and dessert while the view is constructed,
 * so another theme needs a new view.
 */
#include "Corvel/LegendView.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Art/CharacterPlace.h"
#include "Art/SeriousTileWidget.h"
#include "Board/StateLegend.h"
#include "Corvel/PlainLabel.h"
#include "Corvel/WindowLook.h"
#include "L10n/L10n.h"
#include "L10n/Localizer.h"
#include "Prompts/DialogKeys.h"

namespace {

using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The tile centred in its box, as the dessert stands centred in its own.
QWidget* tileInBox(const CorvelState& state, QWidget* parent) {
  auto* box = new QWidget(parent);
  // As wide as characterBox, so that the texts begin at the same place in both looks.
  box->setFixedWidth(LegendView::tileBoxWidth);
  auto* centred = new QHBoxLayout(box);
  centred->setContentsMargins(0, 0, 0, 0);
  centred->addWidget(new SeriousTileWidget({"Session", state, LegendView::tileSize, true}, box), 0,
                     Qt::AlignCenter);
  return box;
}

}  // namespace

LegendView::LegendView(AppTheme theme, CharacterAssignment sample, std::function<void()> dismiss,
                       QWidget* parent)
    : QWidget(parent) {
  const WindowLook look{theme};
  setFixedWidth(fixedWidth);
  // With a fixed policy a parent layout takes sizeHint as the exact size, so the height worked out
  // there must be right.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setTextColour(*this, look.ink());
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(padding, padding, padding, padding);
  stack->setSpacing(spacing);

  title_ = plainLabel(qt(look.worded("친구 모습 뜻", "상태 뜻")), look.font(17, Weight::heavy),
                      look.ink(), this);
  stack->addWidget(title_);

  auto* rows = new QVBoxLayout;
  rows->setSpacing(rowSpacing);
  for (const StateLegend::Row& legend : StateLegend::rows(theme, Thresholds{})) {
    auto* row = new QHBoxLayout;
    row->setSpacing(rowItemSpacing);
    QWidget* picture = look.plain()
                           ? tileInBox(legend.state, this)
                           : new CharacterPlace(CharacterView(sample, legend.state, characterSize),
                                                characterBox, this);
    row->addWidget(picture, 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    QLabel* label = plainLabel(qt(legend.state.label(Localizer::current(), theme)),
                               look.font(13, Weight::heavy), look.ink(), this);
    lines->addWidget(label);
    QLabel* meaning =
        plainLabel(qt(legend.meaning), look.font(12.5, Weight::medium), look.secondary(), this);
    // Wrapping makes a row's height depend on its width. Beside a picture 52 wide the text gets
    // 400 - 2 * 20 - 52 - 12 = 296.
    meaning->setWordWrap(true);
    lines->addWidget(meaning);
    row->addLayout(lines, 1);
    rows->addLayout(row);
    rows_.push_back({legend.state, picture, label, meaning});
  }
  stack->addLayout(rows);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* close = new QPushButton(qt(L10n::tr("닫기")), this);
  close->setDefault(true);
  close_ = close;
  buttons->addWidget(close_);
  stack->addLayout(buttons);
  // The callback moves into the connection and lives as long as it does; an empty one makes the
  // click do nothing.
  connect(close_, &QAbstractButton::clicked, this, [dismiss = std::move(dismiss)] {
    if (dismiss) dismiss();
  });
  new DialogKeys(*this, nullptr, close_);
}

QSize LegendView::sizeHint() const {
  // The plain size hint does not account for text wrapped at this width, so the layout is asked
  // for it. The answer is -1 when nothing in the layout depends on width, and then the ordinary
  // hint serves.
  const int height = heightForWidth(fixedWidth);
  return {fixedWidth, height > 0 ? height : QWidget::sizeHint().height()};
}
