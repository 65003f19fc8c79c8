/*
 * Builds the proof sheet of faces, states, strip pills and minis from static sample lists, all at
 * construction. The face, state and mini rows use the placeholder creature, while the strip cells
 * use the real drawn characters. A position in a list decides a creature's skin or variant and its
 * piece's name, so reordering a list changes the picture. One `now` and one shared localizer pass
 * down from the constructor to the name tags. Painting later uses the stored layout, with art time
 * and surface taken from the paint context.
 */
#include "Sheets/ContactSheetView.h"

#include <memory>
#include <vector>

#include "Characters/CharacterID.h"
#include "L10n/AppTheme.h"
#include "Palette/Palette.h"
#include "Sheets/PlaceholderCharacter.h"
#include "Sheets/SheetArt.h"
#include "Sheets/SheetFrame.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "Tags/NameTag.h"
#include "Tags/StripNameTag.h"
#include "View/CharacterView.h"

namespace {

using ArtFonts::Weight;

SheetItem placeholder(const PlaceholderCharacter& creature) {
  // The lambda keeps its own copy of the creature, so painting does not depend on the argument
  // still existing. Moving to the rectangle's corner is needed because the creature paints from
  // the painter's origin.
  return SheetItem::painted(creature.boxSize(), [creature](QPainter& painter, const QRectF& rect,
                                                           const SheetContext& context) {
    painter.translate(rect.topLeft());
    creature.paint(painter, context.artTime(), context.art.surface);
  });
}

// The creature padded on its rounded tile: its badge state's tile colour, else the one given.
SheetItem creatureTile(const PlaceholderCharacter& creature, const QColor& plainFill) {
  // Face tiles have no badge and use the given fill; state tiles have one, so the transparent fill
  // passed by stateRow is not used.
  const QColor fill = creature.badge ? Palette::tile(*creature.badge) : plainFill;
  return SheetArt::tile(placeholder(creature), QMarginsF(12, 12, 12, 12), fill, 16);
}

SheetItem section(std::string title, SheetItem content) {
  return SheetStack::vertical(Qt::AlignLeft, 10,
                              {SheetText::rounded(std::move(title), 16, Weight::bold), content});
}

// Wraps around the five skins, so position 7 takes skin 2. The reference points into the static
// list and stays valid.
const QColor& skinOf(std::size_t n) {
  return ContactSheetView::skins()[n % ContactSheetView::skins().size()];
}

SheetItem faceRow() {
  std::vector<SheetItem> tiles;
  const auto& faces = ContactSheetView::faces();
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const PlaceholderCharacter creature{faces[i].first, skinOf(i), std::nullopt, 140};
    // Eight faces share six colours, so faces 6 and 7 take colours 0 and 1 again, but with skins 1
    // and 2.
    const QColor& fill = ContactSheetView::tileColors()[i % ContactSheetView::tileColors().size()];
    tiles.push_back(
        SheetStack::vertical(Qt::AlignHCenter, 6,
                             {creatureTile(creature, fill).named("face-tile." + std::to_string(i)),
                              SheetText::rounded(std::string(faces[i].second), 13, Weight::bold)}));
  }
  return SheetStack::horizontal(Qt::AlignVCenter, 10, std::move(tiles));
}

// `n` is the position in the full sample list, so skins and piece names carry on in the second
// row, which starts at sample-tile.6. The range from offset to offset + count must lie within the
// list.
SheetItem stateRow(std::size_t offset, std::size_t count, Instant now,
                   const std::shared_ptr<const Localizer>& localizer) {
  std::vector<SheetItem> columns;
  for (std::size_t n = offset; n < offset + count; ++n) {
    const ContactSheetView::Sample& sample = ContactSheetView::samples()[n];
    const PlaceholderCharacter creature{faceModeFor(sample.state), skinOf(n), sample.state, 140};
    std::optional<Instant> since;
    // The tag is drawn against the same `now`, so a sample of 240 is exactly 240 seconds old.
    // Samples without an age leave `since` empty.
    if (sample.ago) since = now - *sample.ago;
    const NameTag tag{sample.name, sample.state, sample.origin, sample.rc, since};
    columns.push_back(
        SheetStack::vertical(
            Qt::AlignHCenter, 6,
            {creatureTile(creature, Qt::transparent).named("sample-tile." + std::to_string(n)),
             SheetArt::nameTag(tag, now, localizer).named("name-tag." + std::to_string(n))})
            .framed(176, std::nullopt));
  }
  return SheetStack::horizontal(Qt::AlignTop, 10, std::move(columns));
}

SheetItem stripCells() {
  std::vector<SheetItem> cells;
  const auto drawn = CharacterID::drawn();
  const auto& samples = ContactSheetView::stripSamples();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The variant is the position itself; the palette takes it modulo its five.
    const CharacterAssignment assignment{drawn[i % drawn.size()], static_cast<std::int64_t>(i)};
    const StripNameTag tag{samples[i].name, samples[i].state, 64, 64, AppTheme::dessert, 1};
    cells.push_back(
        SheetStack::vertical(Qt::AlignHCenter, 0,
                             {SheetArt::character(CharacterView(assignment, samples[i].state, 64)),
                              SheetArt::stripNameTag(tag).framed(64, 20)})
            .framed(64, std::nullopt)
            .named("strip-cell." + std::to_string(i)));
  }
  // Cells are 64 wide with no gap, so eight take 512, and the side padding of 24 each brings the
  // band to 560.
  return SheetStack::horizontal(Qt::AlignTop, 0, std::move(cells))
      .padded(QMarginsF(24, 16, 24, 16))
      .background(SheetFrame::desktopBand(), 18);
}

SheetItem miniRow() {
  std::vector<SheetItem> creatures;
  const auto& samples = ContactSheetView::samples();
  // Mode, skin and badge match the state row's creature at the same position; the size is 86
  // instead of 140, and there is no tile.
  for (std::size_t n = 0; n < samples.size(); ++n)
    creatures.push_back(
        placeholder({faceModeFor(samples[n].state), skinOf(n), samples[n].state, 86})
            .named("mini." + std::to_string(n)));
  return SheetStack::horizontal(Qt::AlignVCenter, 18, std::move(creatures))
      .padded(16)
      .background(SheetFrame::dockBand(), 18);
}

SheetItem sheet(Instant now, const std::shared_ptr<const Localizer>& localizer) {
  // Only the main title goes through the localizer here; the section titles are shown as written.
  // The calls with 0, 6 and 6, 5 cover the eleven samples, so another sample needs these counts
  // changed, whereas miniRow follows the list's size.
  return SheetFrame::around({
      SheetText::rounded(localizer->lookup("토바브룩 · 스티커 기초"), 24, Weight::heavy),
      section("표정 8가지 · FaceMode", faceRow()),
      section(
          "상태 11가지 · 배지 + 이름표",
          SheetStack::vertical(Qt::AlignLeft, 14,
                               {stateRow(0, 6, now, localizer), stateRow(6, 5, now, localizer)})),
      section("바탕화면 이름표 · 64pt 칸", stripCells()),
      section("작게 (독 위 미니 86pt)", miniRow()),
  });
}

}  // namespace

const std::array<std::pair<FaceMode, std::string_view>, 8>& ContactSheetView::faces() {
  static const std::array<std::pair<FaceMode, std::string_view>, 8> list = {{
      {FaceMode::open, "open · 기본"},
      {FaceMode::wide, "wide · 놀람"},
      {FaceMode::happy, "happy · 웃음"},
      {FaceMode::half, "half · 졸음"},
      {FaceMode::closed, "closed · 잠"},
      {FaceMode::sweaty, "sweaty · 진땀"},
      {FaceMode::dizzy, "dizzy · 어질"},
      {FaceMode::curious, "curious · 두리번"},
  }};
  return list;
}

const std::array<QColor, 5>& ContactSheetView::skins() {
  static const std::array<QColor, 5> list = {Palette::skinPudding(), Palette::skinMacaron(),
                                             Palette::skinBungeo(), Palette::skinMochi(),
                                             Palette::skinIceCream()};
  return list;
}

const std::array<QColor, 6>& ContactSheetView::tileColors() {
  static const std::array<QColor, 6> list = {
      QColor(238, 250, 243), QColor(255, 248, 220), QColor(235, 246, 255),
      QColor(243, 238, 251), QColor(236, 231, 246), QColor(227, 221, 241),
  };
  return list;
}

// The age is the last field, in seconds: 2820 is 47 minutes and 259200 is three days. The last two
// samples have none.
const std::array<ContactSheetView::Sample, 11>& ContactSheetView::samples() {
  static const std::array<Sample, 11> list = {{
      {CorvelState::working(), "todo-app", SessionOrigin::terminal, true, 240},
      {CorvelState::needsAttention(AttentionKind::approval, "Bash"), "블로그-리뉴얼",
       SessionOrigin::terminal, true, 30},
      {CorvelState::needsAttention(AttentionKind::answer, "질문"),
       "출시 전 앱 전체 QA하고 고치기 🚀", SessionOrigin::background, false, 90},
      {CorvelState::done(), "api-server", SessionOrigin::terminal, false, 20},
      {CorvelState::drowsy(), "dotfiles", SessionOrigin::desktop, false, 1500},
      {CorvelState::asleep(), "design-system", SessionOrigin::terminal, false, 7200},
      {CorvelState::deepSleep(), "old-spike", SessionOrigin::background, false, 259200},
      {CorvelState::longRunning(), "데이터-마이그레이션", SessionOrigin::background, true, 2820},
      {CorvelState::trouble("rate limit"), "번역-봇", SessionOrigin::terminal, false, 360},
      {CorvelState::newFriend(), "새-실험", SessionOrigin::desktop, false, std::nullopt},
      {CorvelState::unknown(), "알쏭달쏭", SessionOrigin::terminal, false, std::nullopt},
  }};
  return list;
}

// The scheduled entry holds a fixed instant instead of one reckoned from `now`, so its state is
// the same at each drawing. That state does not occur in the main samples.
const std::array<ContactSheetView::StripSample, 8>& ContactSheetView::stripSamples() {
  static const std::array<StripSample, 8> list = {{
      {CorvelState::needsAttention(AttentionKind::approval, "Bash"), "블로그-리뉴얼"},
      {CorvelState::working(), "세션 멈춤 상태 정의하고 문서로 정리하기"},
      {CorvelState::done(), "🍮 푸딩 🚀"},
      {CorvelState::longRunning(), "데이터-마이그레이션"},
      {CorvelState::trouble("x"), "api"},
      {CorvelState::asleep(), "design-system-tokens"},
      {CorvelState::newFriend(), "새 실험"},
      {CorvelState::scheduled(Instant(1797232320)), "AI FDE 대화 업데이트"},
  }};
  return list;
}

// Copies the localizer into shared ownership, so the tags get a pointer to that copy and not to
// the caller's object.
ContactSheetView::ContactSheetView(Instant now, const Localizer& localizer)
    : layout_(sheet(now, std::make_shared<const Localizer>(localizer))) {}
