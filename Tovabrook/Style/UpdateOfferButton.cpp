/*
 * Builds a clickable notice out of child widgets: a symbol and a title on one line, and below them
 * a note when the update has one for the chosen language. The button paints nothing itself; its
 * children show everything and let the mouse through, so a press on them counts as a press on the
 * button. A click runs the function given at construction, when the texts are fixed too.
 */
#include "Style/UpdateOfferButton.h"

#include <utility>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Style/MenuText.h"
#include "Style/SymbolMark.h"
#include "Style/Theme.h"

UpdateOfferButton::UpdateOfferButton(const UpdateInfo& info, std::function<void()> open,
                                     const Localizer& localizer, QWidget* parent)
    : QAbstractButton(parent) {
  auto* column = new QVBoxLayout(this);
  column->setSpacing(2);
  column->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(4);
  heading->addWidget(new SymbolMark("sparkles", 12.5, Theme::ink(), this), 0, Qt::AlignVCenter);
  const std::string titleText = localizer.tr("새 버전이 나왔어요 · %@", info.version);
  title_ = menuLabel(titleText, 12.5, ArtFonts::Weight::bold, Theme::ink(), this);
  title_->setAttribute(Qt::WA_TransparentForMouseEvents);
  heading->addWidget(title_, 1, Qt::AlignVCenter);
  column->addLayout(heading);
  if (const std::optional<std::string> text = note(info, localizer)) {
    QColor faded = Theme::ink();
    faded.setAlphaF(0.7f);
    note_ = menuLabel(*text, 11, ArtFonts::Weight::medium, faded, this);
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A longer note is cut after its second line.
    note_->setMaximumHeight(noteLines * QFontMetrics(note_->font()).lineSpacing());
    column->addWidget(note_);
  }
  // This text is not drawn; it supplies the accessible name on the next line.
  setText(QString::fromStdString(titleText));
  setAccessibleName(text());
  setAccessibleDescription(QString::fromStdString(localizer.tr("내려받기 페이지 열기")));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The function moves into the connection and is called without a test, so it must not be empty.
  connect(this, &QAbstractButton::clicked, this, [open = std::move(open)] { open(); });
}

// Every language other than Korean asks for the English note.
std::optional<std::string> UpdateOfferButton::note(const UpdateInfo& info,
                                                   const Localizer& localizer) {
  return info.note(localizer.isKorean() ? "ko" : "en");
}

// QAbstractButton leaves this pure virtual, so an empty body is needed.
void UpdateOfferButton::paintEvent(QPaintEvent*) {}
