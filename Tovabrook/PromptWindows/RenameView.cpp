/*
 * Builds a fixed-width form around one text field and reports the outcome through a single
 * callback: the field's text on save, an empty string on revert, no value on cancel. What the user
 * types passes through a limit counted in graphemes; text set by code does not. The form never
 * closes itself, so the callback has to do that.
 */
#include "PromptWindows/RenameView.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Graphemes.h"
#include "L10n/L10n.h"
#include "Prompts/DialogKeys.h"
#include "Style/Theme.h"
#include "Style/ThemeFont.h"

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

RenameView::RenameView(const std::string& name, bool canRevert, AppTheme theme, Done done,
                       QWidget* parent)
    : QWidget(parent), theme_(theme), done_(std::move(done)) {
  // `width` here is the class's own constant, 360, which hides QWidget::width().
  setFixedWidth(width);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(padding, padding, padding, padding);
  stack->setSpacing(spacing);

  heading_ = new QLabel(
      qt(theme == AppTheme::dessert ? L10n::tr("코르벨에서 부를 이름을 정해 주세요.")
                                    : L10n::trc("serious", "보드에 보일 이름을 정해 주세요.")),
      this);
  heading_->setTextFormat(Qt::PlainText);
  heading_->setWordWrap(true);
  heading_->setFont(themeFont(theme, 13, ArtFonts::Weight::semibold));
  stack->addWidget(heading_);

  // First in the focus chain, so that it takes the typing. The starting name is shown whole,
  // however long; only edits are cut.
  field_ = new QLineEdit(qt(name), this);
  field_->setPlaceholderText(qt(L10n::tr("이름")));
  // `textEdited` fires for the user's edits only, not for setText(). That leaves a long starting
  // name uncut and keeps limitEdit() from calling itself.
  connect(field_, &QLineEdit::textEdited, this, &RenameView::limitEdit);
  stack->addWidget(field_);

  hint_ = new QLabel(qt(L10n::tr("비워 두면 원래 이름으로 돌아가요.")), this);
  hint_->setTextFormat(Qt::PlainText);
  hint_->setWordWrap(true);
  hint_->setFont(textStyleFont(TextStyle::caption));
  QPalette palette = hint_->palette();
  palette.setColor(QPalette::WindowText, secondaryForeground());
  hint_->setPalette(palette);
  stack->addWidget(hint_);

  auto* buttons = new QHBoxLayout;
  revert_ = new QPushButton(qt(L10n::tr("원래 이름으로")), this);
  revert_->setEnabled(canRevert);
  buttons->addWidget(revert_);
  buttons->addStretch(1);
  cancel_ = new QPushButton(qt(L10n::tr("취소")), this);
  buttons->addWidget(cancel_);
  auto* save = new QPushButton(qt(L10n::tr("저장")), this);
  save->setDefault(true);
  save_ = save;
  buttons->addWidget(save_);
  stack->addLayout(buttons);

  // An empty string is still a value, so the receiver acts on it; only cancel's nullopt means that
  // nothing is to change.
  connect(revert_, &QAbstractButton::clicked, this, [this] { done_(std::string()); });
  connect(cancel_, &QAbstractButton::clicked, this, [this] { done_(std::nullopt); });
  connect(save_, &QAbstractButton::clicked, this, [this] { done_(this->name()); });
  new DialogKeys(*this, cancel_, save_);
}

std::string RenameView::limited(std::string_view text) {
  if (Graphemes::count(text) <= maxCharacters) return std::string(text);
  return Graphemes::prefix(text, maxCharacters);
}

std::string RenameView::name() const { return field_->text().toStdString(); }

void RenameView::limitEdit(const QString& text) {
  const std::string edited = text.toStdString();
  const std::string kept = limited(edited);
  // The kept text is the whole edit or a prefix of it, so equal byte sizes mean nothing was cut.
  // Returning here spares the field a setText(), which would clear its undo history.
  if (kept.size() == edited.size()) return;
  // Read before setText(), which moves the cursor to the end. With 60 plain letters, one typed
  // after the tenth puts the cursor at 11 and it stays there; one typed at the end puts it at 61,
  // clamped to 60.
  const int cursor = field_->cursorPosition();
  field_->setText(qt(kept));
  field_->setCursorPosition(std::min(cursor, static_cast<int>(field_->text().size())));
}

QSize RenameView::sizeHint() const {
  // The wrapped labels make the height depend on the width. A result of -1 means the layout has no
  // such dependence, and the ordinary hint is used.
  const int height = heightForWidth(width);
  return {width, height > 0 ? height : QWidget::sizeHint().height()};
}
