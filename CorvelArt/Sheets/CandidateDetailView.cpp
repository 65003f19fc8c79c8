/*
 * Lays out one character as a row of tiles, one for each entry of the state list and in its order.
 * The layout is built once, in the constructor, from the id and the size.
 */
#include "Sheets/CandidateDetailView.h"

#include <string>
#include <vector>

#include "Palette/Palette.h"
#include "Sheets/SheetArt.h"
#include "Sheets/SheetFrame.h"
#include "Sheets/SheetStack.h"
#include "View/CharacterView.h"

namespace {

SheetItem detailRow(CharacterID id, double size) {
  std::vector<SheetItem> tiles;
  const auto& states = CandidateDetailView::states();
  for (std::size_t k = 0; k < states.size(); ++k) {
    // A tenth of the character's size on every side, so 200 gives 20; the row's spacing of 24 does
    // not scale with it.
    const double pad = size * 0.1;
    tiles.push_back(SheetArt::tile(SheetArt::character(CharacterView({id, 0}, states[k], size))
                                       .named("character." + std::to_string(k)),
                                   QMarginsF(pad, pad, pad, pad), Palette::tile(states[k]), 24)
                        .named("tile." + std::to_string(k)));
  }
  return SheetStack::horizontal(Qt::AlignVCenter, 24, std::move(tiles))
      .padded(SheetFrame::padding)
      .background(SheetFill::colour(SheetFrame::paper()));
}

}  // namespace

// Built on the first call and shared by reference afterwards. The index names the tiles and
// characters, so reordering the list moves those names to other states.
const std::array<CorvelState, 4>& CandidateDetailView::states() {
  static const std::array<CorvelState, 4> list = {
      CorvelState::working(), CorvelState::needsAttention(AttentionKind::approval, "Bash"),
      CorvelState::done(), CorvelState::deepSleep()};
  return list;
}

CandidateDetailView::CandidateDetailView(CharacterID id, double size)
    : layout_(detailRow(id, size)) {}
