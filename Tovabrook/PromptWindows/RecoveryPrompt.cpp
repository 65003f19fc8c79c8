/*
 * Builds the recovery window once and then keeps it current through two refresh steps. applyLook
 * sets what depends on the theme and ends in applyState, which derives texts, visibility and
 * enabling from chosen_, waking_ and failures_; code that changes one of those three has to call
 * applyState afterwards. Confirming leads through wake to the restore callback and back into
 * finish, which closes the window or leaves it showing the failures.
 */
#include "PromptWindows/RecoveryPrompt.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "PromptWindows/RecoveryRow.h"
#include "Prompts/DialogKeys.h"
#include "Settings/AppSettings.h"
#include "Style/BusySpinner.h"
#include "Style/SymbolMark.h"
#include "Style/ThemeFont.h"

namespace {

using Weight = ArtFonts::Weight;

constexpr std::string_view failureSymbol = "exclamationmark.triangle.fill";
constexpr double failureMarkSize = 13;
constexpr int failureMarkSpacing = 6;
constexpr int spinnerSide = 16;
constexpr int spinnerSpacing = 6;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Plain text format keeps a name or failure message that contains markup characters from being
// rendered as rich text.
QLabel* plainLabel(QWidget* parent, bool wraps) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wraps);
  return label;
}

void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace

RecoveryPrompt::RecoveryPrompt(AppSettings& settings, std::vector<Friend> candidates,
                               std::function<void()> close, Restore restore, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      candidates_(std::move(candidates)),
      close_(std::move(close)),
      restore_(std::move(restore)) {
  for (const Friend& candidate : candidates_) chosen_.insert(candidate.id);
  setFixedWidth(width);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(padding, padding, padding, padding);
  stack->setSpacing(spacing);

  question_ = plainLabel(this, true);
  stack->addWidget(question_);
  explanation_ = plainLabel(this, true);
  stack->addWidget(explanation_);

  rowsHolder_ = new QWidget;
  auto* rows = new QVBoxLayout(rowsHolder_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(rowSpacing);
  for (const Friend& candidate : candidates_) {
    auto* row = new RecoveryRow(candidate, rowsHolder_);
    // Ticked before the signal is connected: a toggled signal here would run setChosen and so
    // applyState, which uses labels and buttons that are not made yet.
    row->setChecked(true);
    connect(row, &QAbstractButton::toggled, this,
            [this, id = candidate.id](bool chosen) { setChosen(id, chosen); });
    rows->addWidget(row);
    rows_.push_back(row);
  }
  list_ = new QScrollArea(this);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setWidgetResizable(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area takes ownership of the holder, which was made without a parent.
  list_->setWidget(rowsHolder_);
  // The list stands on the window's own background.
  list_->viewport()->setAutoFillBackground(false);
  // Has to follow setWidget, which switches the holder's background filling on.
  rowsHolder_->setAutoFillBackground(false);
  stack->addWidget(list_);

  failureBlock_ = new QWidget(this);
  auto* failureRow = new QHBoxLayout(failureBlock_);
  failureRow->setContentsMargins(0, 0, 0, 0);
  failureRow->setSpacing(failureMarkSpacing);
  failureMark_ = new SymbolMark(failureSymbol, failureMarkSize, {}, failureBlock_);
  failureRow->addWidget(failureMark_, 0, Qt::AlignTop);
  failureText_ = plainLabel(failureBlock_, true);
  failureRow->addWidget(failureText_, 1);
  stack->addWidget(failureBlock_);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(spinnerSpacing);
  spinner_ = new BusySpinner(spinnerSide, this);
  buttons->addWidget(spinner_, 0, Qt::AlignVCenter);
  wakingNote_ = plainLabel(this, false);
  buttons->addWidget(wakingNote_, 0, Qt::AlignVCenter);
  buttons->addStretch(1);
  dismiss_ = new QPushButton(this);
  buttons->addWidget(dismiss_, 0, Qt::AlignVCenter);
  // Kept as a QPushButton for a moment because setDefault is not part of QAbstractButton, the type
  // of the member.
  auto* confirm = new QPushButton(this);
  confirm->setDefault(true);
  confirm_ = confirm;
  buttons->addWidget(confirm_, 0, Qt::AlignVCenter);
  stack->addLayout(buttons);
  connect(dismiss_, &QAbstractButton::clicked, this, [this] { close_(); });
  connect(confirm_, &QAbstractButton::clicked, this, &RecoveryPrompt::wake);
  new DialogKeys(*this, dismiss_, confirm_);

  connect(&settings_, &AppSettings::themeChanged, this, &RecoveryPrompt::applyLook);
  // Comes last because it reaches into the widgets made above, and the window has no texts until
  // it has run.
  applyLook();
}

RecoveryLook RecoveryPrompt::look() const { return {settings_.theme()}; }

// Serves both a click on a row and a call from code. When code unticks a ticked row, setChecked
// emits toggled and this runs a second time; the row is then already unticked, so no further
// signal follows and the recursion ends there.
void RecoveryPrompt::setChosen(const std::string& id, bool chosen) {
  if (chosen)
    chosen_.insert(id);
  else
    chosen_.erase(id);
  for (RecoveryRow* row : rows_)
    if (row->candidate().id == id) row->setChecked(chosen);
  applyState();
}

void RecoveryPrompt::wake() {
  // The order comes from candidates_, since chosen_ is a set sorted by id: with candidates "b" and
  // "a" both ticked, the run gets "b", "a", while the set would give "a", "b".
  std::vector<std::string> picked;
  for (const Friend& candidate : candidates_)
    if (chosen_.contains(candidate.id)) picked.push_back(candidate.id);
  // Set before the restore callback is called: should it answer at once, finish clears the flag,
  // and setting it afterwards would leave the window waking for good.
  waking_ = true;
  applyState();
  // The run goes on in the model when the window closes meanwhile; then nothing is left to show.
  restore_(picked, [prompt = QPointer<RecoveryPrompt>(this)](RecoveryPlanner::Outcomes outcomes) {
    if (prompt) prompt->finish(outcomes);
  });
}

// The failures are stored before applyState, which builds the report from them. Closing comes
// last, so that no member is used after a close_ that may destroy the window. Outcomes without any
// failure, even empty ones, close it.
void RecoveryPrompt::finish(const RecoveryPlanner::Outcomes& outcomes) {
  waking_ = false;
  failures_ = look().failureLines(candidates_, outcomes);
  applyState();
  if (failures_.empty()) close_();
}

void RecoveryPrompt::applyLook() {
  const RecoveryLook look = this->look();
  // The question, the explanation and the waking note set no text colour and inherit this one; the
  // failure text gets its own further down.
  setTextColour(*this, look.text());
  question_->setFont(themeFont(look.theme, 17, Weight::heavy));
  question_->setText(qt(look.question(static_cast<std::int64_t>(candidates_.size()))));
  explanation_->setFont(themeFont(look.theme, 12.5, Weight::medium));
  explanation_->setText(qt(look.explanation()));
  for (RecoveryRow* row : rows_) row->setLook(look);
  // Measured after the rows have taken the look, as fonts and icons change their height. Rows
  // needing 120 pixels get a list of 120; rows needing 500 get 320 and scroll.
  list_->setFixedHeight(std::min(rowsHolder_->sizeHint().height(), listHeight));
  failureMark_->setSymbol(failureSymbol, look.failure());
  failureText_->setFont(themeFont(look.theme, 12, Weight::bold));
  setTextColour(*failureText_, look.failure());
  wakingNote_->setFont(themeFont(look.theme, 12, Weight::bold));
  wakingNote_->setText(qt(look.wakingNote()));
  confirm_->setText(qt(look.confirmTitle()));
  applyState();
}

// Shows one of three states. While asking, both buttons are visible and confirming needs at least
// one tick. While waking, rows and buttons are disabled and the spinner shows. With failures, the
// report appears and the confirm button goes, which leaves dismissing as the only button.
void RecoveryPrompt::applyState() {
  const bool failed = !failures_.empty();
  for (RecoveryRow* row : rows_) row->setEnabled(!waking_);
  std::string report = look().failureHeading();
  // The text is the heading and then one line per failure; without failures it is set all the
  // same, but its block is hidden.
  for (const std::string& line : failures_) report += "\n" + line;
  failureText_->setText(qt(report));
  failureBlock_->setVisible(failed);
  spinner_->setVisible(waking_);
  wakingNote_->setVisible(waking_);
  dismiss_->setText(qt(RecoveryLook::dismissTitle(failed)));
  dismiss_->setEnabled(!waking_);
  confirm_->setVisible(!failed);
  confirm_->setEnabled(!chosen_.empty() && !waking_);
  // The height hint changes with the report text and the visible parts, so the surrounding layout
  // has to ask for it again.
  updateGeometry();
}

// Here width is the class constant 440, which hides QWidget::width(), so the hint does not depend
// on the current size. heightForWidth answers -1 when the layout has no such height, and then the
// ordinary hint is used.
QSize RecoveryPrompt::sizeHint() const {
  // The wrapped texts take the height they need at the window's one width.
  const int height = heightForWidth(width);
  return {width, height > 0 ? height : QWidget::sizeHint().height()};
}
