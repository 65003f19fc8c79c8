/*
 * Creates its fixed widgets once in the constructor and fills them in refresh, which runs at the
 * end of construction and again when the segment, the past friends, the screened count or the
 * theme changes. refresh reads its data anew from the model, apart from choice_, which the segment
 * handler sets beforehand. The rows are thrown away and rebuilt each time, so pointers from rows()
 * do not outlast a refresh. A row's button calls the model, and the store's change signal leads
 * back here.
 */
#include "Corvel/PastFriendsView.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Corvel/PastFriendRow.h"
#include "Corvel/PlainLabel.h"
#include "Corvel/WindowLook.h"
#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Prompts/DialogKeys.h"
#include "Style/SegmentedPicker.h"

namespace {

using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// For example, "Claude" with a count of 3 gives "Claude (3)".
QString segmentTitle(const char* provider, std::size_t count) {
  return QStringLiteral("%1 (%2)").arg(QLatin1String(provider)).arg(count);
}

}  // namespace

PastFriendsView::PastFriendsView(AppModel& model, std::function<void()> close, QWidget* parent)
    : QWidget(parent), model_(model) {
  setFixedWidth(fixedWidth);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(padding, padding, padding, padding);
  stack->setSpacing(spacing);

  // The labels start blank, here and below; refresh gives them their text, font and colour.
  title_ = plainLabel({}, {}, {}, this);
  stack->addWidget(title_);
  subtitle_ = plainLabel({}, {}, {}, this);
  subtitle_->setWordWrap(true);
  stack->addWidget(subtitle_);
  segments_ = new SegmentedPicker({segmentTitle("Claude", 0), segmentTitle("Codex", 0)}, this);
  stack->addWidget(segments_, 0, Qt::AlignLeft);

  list_ = new QScrollArea(this);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setWidgetResizable(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->viewport()->setAutoFillBackground(false);
  listContent_ = new QWidget;
  listRows_ = new QVBoxLayout(listContent_);
  listRows_->setContentsMargins(0, 0, 0, 0);
  listRows_->setSpacing(rowSpacing);
  // The stretch stays last and takes up spare height, so a few rows sit at the top instead of
  // spreading over the list.
  listRows_->addStretch(1);
  list_->setWidget(listContent_);
  // The rows stand on the window's own ground, which the scroll area would paint over.
  listContent_->setAutoFillBackground(false);
  stack->addWidget(list_);
  empty_ = plainLabel({}, {}, {}, this);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setMinimumHeight(emptyMinimumHeight);
  stack->addWidget(empty_);

  footnote_ = plainLabel({}, {}, {}, this);
  footnote_->setWordWrap(true);
  stack->addWidget(footnote_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* closeButton = new QPushButton(qt(L10n::tr("닫기")), this);
  closeButton->setDefault(true);
  close_ = closeButton;
  buttons->addWidget(close_);
  stack->addLayout(buttons);

  connect(close_, &QAbstractButton::clicked, this, [close = std::move(close)] {
    if (close) close();
  });
  connect(segments_, &SegmentedPicker::chosen, this, [this](int index) {
    // Set before refresh, which reads it to decide whose friends to list.
    choice_ = index == 0 ? SessionProvider::claude : SessionProvider::codex;
    refresh();
  });
  connect(&model_, &AppModel::storePastFriendsChanged, this, &PastFriendsView::refresh);
  connect(&model_, &AppModel::storeScreenedPastCountChanged, this, &PastFriendsView::refresh);
  connect(&model_.settings(), &AppSettings::themeChanged, this, &PastFriendsView::refresh);
  new DialogKeys(*this, nullptr, close_);
  // Comes last, because it touches the widgets made above.
  refresh();
}

SessionProvider PastFriendsView::shownProvider(std::optional<SessionProvider> choice,
                                               const std::vector<Friend>& past) {
  // A pick holds even when that provider has no past friends left; the empty text then shows
  // instead of jumping to the other provider.
  if (choice) return *choice;
  const auto has = [&past](SessionProvider provider) {
    return std::any_of(past.begin(), past.end(),
                       [provider](const Friend& one) { return one.provider == provider; });
  };
  if (has(SessionProvider::claude)) return SessionProvider::claude;
  if (has(SessionProvider::codex)) return SessionProvider::codex;
  return SessionProvider::claude;
}

std::vector<Friend> PastFriendsView::friends(const std::vector<Friend>& past,
                                             SessionProvider provider) {
  std::vector<Friend> kept;
  std::copy_if(past.begin(), past.end(), std::back_inserter(kept),
               [provider](const Friend& one) { return one.provider == provider; });
  return kept;
}

SessionProvider PastFriendsView::shownProvider() const {
  return shownProvider(choice_, model_.store().pastFriends.value());
}

void PastFriendsView::refresh() {
  const WindowLook look{model_.settings().theme()};
  setTextColour(*this, look.ink());
  title_->setText(qt(look.worded("지난 친구들", "목록에서 뺀 세션")));
  title_->setFont(look.font(18, Weight::heavy));
  setTextColour(*title_, look.ink());
  subtitle_->setText(qt(look.worded("보내 준 친구와 오래 잠든 친구예요.",
                                    "목록에서 뺐거나 오래 전에 종료된 세션이에요.")));
  subtitle_->setFont(look.font(12.5, Weight::semibold));
  setTextColour(*subtitle_, look.secondary());

  const std::vector<Friend>& past = model_.store().pastFriends.value();
  const SessionProvider shown = shownProvider();
  // Both counts are refreshed, not just the shown provider's, so the user can see what the other
  // segment holds.
  segments_->option(0)->setText(
      segmentTitle("Claude", friends(past, SessionProvider::claude).size()));
  segments_->option(1)->setText(
      segmentTitle("Codex", friends(past, SessionProvider::codex).size()));
  segments_->setCurrent(shown == SessionProvider::claude ? 0 : 1);

  // Later, as the click that brought a friend back may still be running in its row.
  for (PastFriendRow* row : rows_) {
    listRows_->removeWidget(row);
    row->hide();
    row->deleteLater();
  }
  // Besides dropping pointers to rows about to be deleted, this restarts the insert position below
  // at 0.
  rows_.clear();
  // Read once, so the rows word their times against the same moment.
  const Instant now = model_.now();
  for (const Friend& one : friends(past, shown)) {
    auto* row = new PastFriendRow(
        one, look.theme, now, [this, id = one.id] { model_.bringBack(id, std::nullopt); },
        listContent_);
    // The number of rows so far is the next row's position: the third goes in at 2, still ahead of
    // the stretch.
    listRows_->insertWidget(static_cast<int>(rows_.size()), row);
    // Children made after the view was shown stay hidden until shown themselves.
    row->show();
    rows_.push_back(row);
  }
  listContent_->adjustSize();
  const int listHeight = listRows_->totalSizeHint().height();
  // The list is as tall as its rows within limits: rows needing 90 get 160, and rows needing 500
  // get 360 and scroll.
  list_->setFixedHeight(std::clamp(listHeight, listMinimumHeight, listMaximumHeight));
  list_->setVisible(!rows_.empty());
  empty_->setText(qt(look.worded("아직 지난 친구가 없어요", "목록에서 뺀 세션이 없어요")));
  empty_->setFont(look.font(13, Weight::bold));
  setTextColour(*empty_, look.ink());
  // The opposite of the list's visibility, so either the list or this text shows, not both.
  empty_->setVisible(rows_.empty());

  const std::int64_t screened = model_.store().screenedPastCount.value();
  // The footnote appears only when at least one past friend is screened out, so its wording for
  // zero is not seen.
  footnote_->setVisible(screened >= 1);
  footnote_->setText(
      qt(look.plain() ? L10n::trnc("serious", "꺼 둔 폴더에 뺀 세션이 %ld개 더 있어요.", screened)
                      : L10n::trn("꺼 둔 폴더에 지난 친구가 %ld명 더 있어요.", screened)));
  footnote_->setFont(look.font(12.5, Weight::semibold));
  setTextColour(*footnote_, look.secondary());
  // The height may have changed with the rows and texts, so a surrounding layout is told to ask
  // for the size hint again.
  updateGeometry();
}

QSize PastFriendsView::sizeHint() const {
  // The wrapped labels make the height depend on the width, so it is asked for at the fixed width.
  // heightForWidth answers -1 when the layout has no such dependence, and the ordinary hint's
  // height is used then.
  const int height = heightForWidth(fixedWidth);
  return {fixedWidth, height > 0 ? height : QWidget::sizeHint().height()};
}
