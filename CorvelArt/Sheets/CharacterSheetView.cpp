/*
 * Lays out the whole cast once, at construction, from the drawn characters and two static lists:
 * ten titled states and four drag poses. The state grid, variant cards, mini row and drag cards
 * turn positions into characters, variants, states or poses, and name their pieces by position.
 * Painting afterwards uses the stored layout. The order of the lists is therefore part of the
 * layout, and the candidate sheet reads the state list too.
 */
#include "Sheets/CharacterSheetView.h"

#include <string>
#include <vector>

#include "Characters/CharacterArtwork.h"
#include "Characters/CharacterID.h"
#include "Drag/CorvelDragState.h"
#include "Palette/Palette.h"
#include "Sheets/SheetArt.h"
#include "Sheets/SheetFrame.h"
#include "Sheets/SheetGrid.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "View/CharacterView.h"

namespace {

using ArtFonts::Weight;

SheetItem stateGrid() {
  const auto& states = CharacterSheetView::states();
  std::vector<std::vector<SheetItem>> rows;
  std::vector<SheetItem> header = {SheetText::rounded("", 14, Weight::bold)};
  // State titles are shown as stored and skip the localizer, which the headings and the sheet
  // title go through.
  for (const auto& [state, title] : states)
    header.push_back(SheetText::rounded(std::string(title), 14, Weight::bold));
  rows.push_back(std::move(header));

  for (const CharacterID id : CharacterID::drawn()) {
    std::vector<SheetItem> cells = {
        SheetText::rounded(std::string(CharacterArtwork::art(id).name()), 18, Weight::heavy)
            .framed(70, std::nullopt, Qt::AlignLeft | Qt::AlignVCenter)};
    for (const auto& [state, title] : states) cells.push_back(SheetArt::stateTile({id, 0}, state));
    rows.push_back(std::move(cells));
  }
  SheetGrid::nameCells(rows);
  return SheetGrid{.rows = std::move(rows),
                   .horizontalSpacing = 8,
                   .verticalSpacing = 8,
                   .alignment = Qt::AlignCenter,
                   .columnAlignments = {}}
      .item()
      .named("grid");
}

SheetItem variantCards() {
  const auto drawn = CharacterID::drawn();
  std::vector<SheetItem> rows;
  // Five cards a row; `a` counts across rows, so card names do not restart: character 7 is
  // variant-card.7 in variants-row.1. The `std::min` below lets the last row be shorter.
  for (std::size_t start = 0; start < drawn.size(); start += 5) {
    std::vector<SheetItem> cards;
    for (std::size_t a = start; a < std::min(start + 5, drawn.size()); ++a) {
      std::vector<SheetItem> variants;
      for (std::int64_t v = 0; v < 5; ++v)
        variants.push_back(
            SheetArt::character(CharacterView({drawn[a], v}, CorvelState::working(), 64))
                .padded(6));
      cards.push_back(SheetStack::horizontal(Qt::AlignVCenter, 6, std::move(variants))
                          .padded(8)
                          .background(SheetFill::colour(Qt::white), 14)
                          .named("variant-card." + std::to_string(a)));
    }
    rows.push_back(SheetStack::horizontal(Qt::AlignVCenter, 22, std::move(cards))
                       .named("variants-row." + std::to_string(start / 5)));
  }
  return SheetStack::vertical(Qt::AlignLeft, 14, std::move(rows));
}

SheetItem miniRow() {
  const auto drawn = CharacterID::drawn();
  const auto& states = CharacterSheetView::states();
  std::vector<SheetItem> minis;
  for (std::size_t a = 0; a < states.size(); ++a) {
    minis.push_back(SheetArt::character(
                        CharacterView(CharacterSheetView::miniAssignment(a), states[a].first, 86))
                        .padded(QMarginsF(0, 8, 0, 8))
                        .named("mini." + std::to_string(a)));
  }
  return SheetStack::horizontal(Qt::AlignVCenter, 14, std::move(minis))
      .padded(16)
      .background(SheetFrame::dockBand(), 18);
}

SheetItem dragCards() {
  const auto drawn = CharacterID::drawn();
  const auto& states = CharacterSheetView::states();
  std::vector<SheetItem> cards;
  for (std::size_t a = 0; a < 3; ++a) {
    // Picks states 0, 3 and 6, which are working, drowsy and long running. The factor 3 must keep
    // the index below ten, and at least three characters must be drawn.
    const CorvelState& state = states[3 * a].first;
    std::vector<SheetItem> poses;
    for (const DragPose& pose : CharacterSheetView::dragPoses()) {
      // The pose is fixed on the drag state and handed to the art environment. The lambda captures
      // its own copy, because `drag` ends with this loop pass.
      CorvelDragState drag(0, false);
      drag.fixed = pose;
      poses.push_back(SheetArt::character(CharacterView({drawn[a], 0}, state, 86))
                          .environment([drag](ArtEnvironment& art) { art.dragState = drag; })
                          .padded(14));
    }
    cards.push_back(SheetStack::horizontal(Qt::AlignVCenter, 10, std::move(poses))
                        .padded(8)
                        .background(SheetFill::colour(Palette::tile(state)), 14)
                        .named("drag-card." + std::to_string(a)));
  }
  return SheetStack::horizontal(Qt::AlignVCenter, 18, std::move(cards));
}

// Lifted and swung sideways, raised a little on the swing.
DragPose swinging(double tilt) {
  DragPose pose = DragPose::lifted;
  pose.tilt = tilt;
  pose.bob = -2;
  return pose;
}

SheetItem heading(const Localizer& localizer, std::string_view key) {
  return SheetText::rounded(localizer.lookup(key), 16, Weight::bold);
}

}  // namespace

// Built on the first call and then shared, so returned references stay valid. Order matters: the
// candidate sheet takes the first six, the drag cards take entries 0, 3 and 6, and the titles
// become column headers in this sequence.
const std::array<std::pair<CorvelState, std::string_view>, 10>& CharacterSheetView::states() {
  static const std::array<std::pair<CorvelState, std::string_view>, 10> list = {{
      {CorvelState::working(), "진행 중"},
      {CorvelState::needsAttention(AttentionKind::approval, "Bash"), "확인 필요"},
      {CorvelState::done(), "완료"},
      {CorvelState::drowsy(), "꾸벅"},
      {CorvelState::asleep(), "잠"},
      {CorvelState::deepSleep(), "깊은 잠"},
      {CorvelState::longRunning(), "오래 진행"},
      {CorvelState::trouble("rate limit"), "문제 생김"},
      {CorvelState::newFriend(), "새 친구"},
      {CorvelState::unknown(), "알 수 없음"},
  }};
  return list;
}

// Entry 7 gives character 7 % 5 = 2 in variant 7 / 5 = 1; at least five characters must be drawn.
// The ten states reach variants 0 and 1.
CharacterAssignment CharacterSheetView::miniAssignment(std::size_t a) {
  return {CharacterID::drawn()[a % 5], static_cast<std::int64_t>(a / 5)};
}

// The order must match the drag heading: lifted, tilted left, tilted right, landed. The landed
// pose is no longer carried and is squashed, 1.1 wide by 0.9 high.
const std::array<DragPose, 4>& CharacterSheetView::dragPoses() {
  static const std::array<DragPose, 4> list = {
      DragPose::lifted,
      swinging(-12),
      swinging(12),
      {.carried = false, .sx = 1.1, .sy = 0.9, .puff = 0.35, .stateMix = 0},
  };
  return list;
}

// The character count is filled into the title, but the ten states are written into its text, so a
// change in the list's length needs the text changed as well.
CharacterSheetView::CharacterSheetView(const Localizer& localizer)
    : layout_(SheetFrame::around({
          SheetText::rounded(localizer.tr("토바브룩 · 캐릭터 %lld명 × 상태 10가지",
                                          static_cast<std::int64_t>(CharacterID::drawn().size())),
                             24, Weight::heavy),
          stateGrid(),
          heading(localizer, "색 바꾸기 (variant 0–4: 0°, 40°, 160°, 220°, 300°)"),
          variantCards(),
          heading(localizer, "작게 (독 위 미니 86pt)"),
          miniRow(),
          heading(localizer,
                  "끌기 (바탕화면 줄을 옮길 때 · 들림 / 왼쪽 기울기 / 오른쪽 기울기 / 착지)"),
          dragCards(),
      })) {}
