/*
 * Decides whether the main area needs a card in place of friends, and builds that card for one
 * kind and one theme. kindFor() picks the kind from the visibility settings, the live friends and
 * the hidden count. The constructor then takes the title for it and asks hint() for a second line;
 * whether a hint comes back decides if the card ends in that line or in a settings button. Nothing
 * updates a card once built, so another kind or theme needs a new one.
 */
#include "Corvel/EmptyCorvel.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Corvel/PlainLabel.h"
#include "Model/AppModel.h"
#include "Palette/Colour.h"
#include "Palette/SeriousPalette.h"
#include "Style/BorderedRoundedRect.h"
#include "Style/PillButton.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

namespace {

using Weight = ArtFonts::Weight;

struct Look {
  int spacing;
  // Added on top of the layout's spacing, so both looks leave 8 above the button: 4 + 4 plain, 6 +
  // 2 dessert.
  int buttonGap;
  QMargins padding;
  double cornerRadius;
  QColor fill;
  QColor border;
  double borderWidth;
};

Look look(AppTheme theme) {
  if (theme == AppTheme::serious)
    return {4, 4, QMargins(18, 12, 18, 12), 8, Qt::white, Colour::srgb(SeriousPalette::borderHex),
            1};
  return {6, 2, QMargins(22, 16, 22, 16), 16, Theme::paper(), Theme::ink(), 2};
}

}  // namespace

// The order of the checks matters. Settings that show nothing win even while live friends remain,
// and a hidden count matters only without live friends: with none, a count of 3 gives screened(3)
// and a count of 0 gives noFriends().
std::optional<EmptyCorvel::Kind> EmptyCorvel::kindFor(const SessionVisibility& visibility,
                                                      bool noLiveFriends,
                                                      std::int64_t screenedCount) {
  if (visibility.showsNothing()) return Kind::nothingShown();
  if (!noLiveFriends) return std::nullopt;
  if (screenedCount >= 1) return Kind::screened(screenedCount);
  return Kind::noFriends();
}

std::optional<EmptyCorvel::Kind> EmptyCorvel::kindFor(const AppModel& model) {
  return kindFor(model.settings().visibility(), model.store().friends.value().empty(),
                 model.store().screenedCount.value());
}

std::string EmptyCorvel::title(const Kind& kind, AppTheme theme, const Localizer& localizer) {
  switch (kind.which) {
    case Kind::Case::screened:
      return localizer.trn("보이는 세션에서 %ld개 숨김", kind.count);
    case Kind::Case::nothingShown:
      return localizer.tr("보이는 세션이 없어요");
    case Kind::Case::noFriends:
      return theme == AppTheme::serious ? localizer.trc("serious", "세션이 없어요")
                                        : localizer.tr("코르벨이 조용해요");
  }
  // Each case returns above; this covers a value outside the enum.
  return {};
}

std::optional<std::string> EmptyCorvel::hint(const Kind& kind, AppTheme theme,
                                             const Localizer& localizer) {
  // No hint makes the constructor add the settings button, so a kind given a hint here loses its
  // button.
  if (kind.which != Kind::Case::noFriends) return std::nullopt;
  return theme == AppTheme::serious
             ? localizer.trc("serious", "Claude Code나 Codex 세션을 열면 독 위와 여기에 나타나요")
             : localizer.tr("Claude Code나 Codex 세션을 열면 독 위와 이 창에 친구가 찾아와요");
}

EmptyCorvel::EmptyCorvel(AppTheme theme, Kind kind, AppModel& model, QWidget* parent)
    : QWidget(parent), theme_(theme), kind_(kind) {
  const Localizer& localizer = Localizer::current();
  const bool plain = theme_ == AppTheme::serious;
  const Look shape = look(theme_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(shape.padding);
  stack->setSpacing(shape.spacing);
  // The layout holds the card at its size hint, so the card is as large as its texts need.
  stack->setSizeConstraint(QLayout::SetFixedSize);
  const QColor text = plain ? Colour::srgb(SeriousPalette::textHex) : Theme::ink();
  title_ = plainLabel(QString::fromStdString(title(kind_, theme_, localizer)),
                      themeFont(theme_, plain ? 14 : 20, plain ? Weight::semibold : Weight::heavy),
                      text, this);
  stack->addWidget(title_, 0, Qt::AlignHCenter);
  if (const std::optional<std::string> hinted = hint(kind_, theme_, localizer)) {
    hint_ =
        plainLabel(QString::fromStdString(*hinted),
                   themeFont(theme_, plain ? 12 : 13, plain ? Weight::regular : Weight::semibold),
                   plain ? Colour::srgb(SeriousPalette::secondaryHex) : Theme::ink(), this);
    stack->addWidget(hint_, 0, Qt::AlignHCenter);
    // Leaves settings_ null, which is how callers tell the two cards apart.
    return;
  }
  const QString open = QString::fromStdString(localizer.tr("설정 열기"));
  if (plain) {
    auto* button = new QPushButton(open, this);
    // The small control size.
    button->setFont(ArtFonts::font(ArtFonts::Design::standard, Weight::regular, 11));
    settings_ = button;
    stack->addSpacing(shape.buttonGap);
    stack->addWidget(settings_, 0, Qt::AlignHCenter);
  } else {
    settings_ = new PillButton(open, Theme::paper(), false, this);
    stack->addSpacing(shape.buttonGap);
    stack->addWidget(settings_);
  }
  // The model is captured by reference and must outlive the card; the connection itself ends with
  // the card.
  connect(settings_, &QAbstractButton::clicked, this,
          [&model] { model.openSettings(SettingsPane::sessions); });
}

void EmptyCorvel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Look shape = look(theme_);
  paintBorderedRoundedRect(painter, QRectF(rect()), shape.cornerRadius, shape.fill, shape.border,
                           shape.borderWidth);
}
