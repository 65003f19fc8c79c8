/*
 * Builds the candidate sheet as one nested layout when the view is constructed; painting later
 * uses that stored layout. The grid puts the already drawn characters in comparison rows above the
 * candidates, and the silhouette band shows both groups again, asleep, in the same order. Each
 * grid row has eight cells: a name, six state columns and a last cell for the note or the
 * variants. The candidates come from the caller's list, while the states and their titles are
 * borrowed from the cast sheet.
 */
#include "Sheets/CandidateSheetView.h"

#include <algorithm>
#include <map>
#include <string>

#include "Characters/CharacterArtwork.h"
#include "Sheets/CharacterSheetView.h"
#include "Sheets/SheetArt.h"
#include "Sheets/SheetFrame.h"
#include "Sheets/SheetGrid.h"
#include "Sheets/SheetStack.h"
#include "Sheets/SheetText.h"
#include "View/CharacterView.h"

namespace {

using ArtFonts::Weight;

SheetItem nameCell(std::string text) {
  return SheetText::rounded(std::move(text), 18, Weight::heavy)
      .framed(96, std::nullopt, Qt::AlignLeft | Qt::AlignVCenter);
}

std::string artName(CharacterID id) { return std::string(CharacterArtwork::art(id).name()); }

SheetItem grid(const std::vector<CharacterID>& ids, const Localizer& localizer) {
  const auto& states = CandidateSheetView::states();
  std::vector<std::vector<SheetItem>> rows;

  // An empty corner cell stands over the name column; without it the titles would shift one column
  // left.
  std::vector<SheetItem> header = {SheetText::rounded("", 14, Weight::bold)};
  for (const auto& [state, title] : states)
    header.push_back(SheetText::rounded(std::string(title), 14, Weight::bold));
  header.push_back(
      SheetText::rounded(localizer.lookup("맛 바꾸기 (variant 0–4)"), 14, Weight::bold));
  rows.push_back(std::move(header));

  const auto drawn = CharacterID::drawn();
  // Six characters fit a row, one under each state column, though all are drawn working. With
  // twenty drawn, rows start at 0, 6, 12 and 18, and the last holds two characters and four
  // fillers.
  for (std::size_t start = 0; start < drawn.size(); start += states.size()) {
    const bool first = start == 0;
    std::vector<SheetItem> row = {
        nameCell(first ? "기존 " + std::to_string(drawn.size()) + "명" : "")};
    const std::size_t end = std::min(start + states.size(), drawn.size());
    for (std::size_t a = start; a < end; ++a)
      row.push_back(SheetArt::stateTile({drawn[a], 0}, CorvelState::working()));
    // Clear fillers keep the last cell in the last column.
    for (std::size_t a = end; a < start + states.size(); ++a)
      row.push_back(SheetItem::empty({1, 1}));
    row.push_back(SheetText::rounded(
        first ? localizer.lookup("← 비교용: 승인된 친구들 (진행 중)") : "", 14, Weight::bold));
    rows.push_back(std::move(row));
  }

  for (const CharacterID id : ids) {
    std::vector<SheetItem> row = {nameCell(artName(id))};
    for (const auto& [state, title] : states) row.push_back(SheetArt::stateTile({id, 0}, state));
    std::vector<SheetItem> variants;
    for (std::int64_t v = 0; v < 5; ++v)
      variants.push_back(
          SheetArt::character(CharacterView({id, v}, CorvelState::working(), 64)).padded(6));
    row.push_back(SheetStack::horizontal(Qt::AlignVCenter, 4, std::move(variants))
                      .padded(8)
                      .background(SheetFill::colour(Qt::white), 14));
    rows.push_back(std::move(row));
  }

  // Naming must come before the rows are moved into the grid. Comparison rows count too: with
  // twenty drawn they are rows 1 to 4, so the first candidate is row 5.
  SheetGrid::nameCells(rows);
  // Columns 1 to 6 are centred; the names in column 0 and the last column keep the grid's left
  // alignment.
  std::map<std::size_t, Qt::Alignment> centred;
  for (std::size_t k = 1; k <= states.size(); ++k) centred[k] = Qt::AlignHCenter;
  return SheetGrid{.rows = std::move(rows),
                   .horizontalSpacing = 8,
                   .verticalSpacing = 8,
                   .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                   .columnAlignments = std::move(centred)}
      .item()
      .named("grid");
}

// Drawn characters come first and the index runs on into the candidates, so with twenty drawn the
// first candidate is silhouette.20.
SheetItem silhouettes(const std::vector<CharacterID>& ids) {
  std::vector<CharacterID> everyone(CharacterID::drawn().begin(), CharacterID::drawn().end());
  everyone.insert(everyone.end(), ids.begin(), ids.end());
  std::vector<SheetItem> entries;
  for (std::size_t j = 0; j < everyone.size(); ++j)
    entries.push_back(
        SheetStack::vertical(
            Qt::AlignHCenter, 2,
            {SheetArt::character(CharacterView({everyone[j], 0}, CorvelState::asleep(), 64)),
             SheetText::rounded(artName(everyone[j]), 10, Weight::bold, QColor(Qt::white))})
            .framed(72, std::nullopt)
            .named("silhouette." + std::to_string(j)));
  return SheetStack::horizontal(Qt::AlignVCenter, 6, std::move(entries))
      .padded(QMarginsF(20, 14, 20, 14))
      .background(SheetFrame::desktopBand(), 18)
      .named("silhouette-band");
}

}  // namespace

// Returns a view into the cast sheet's static array, not a copy, so it stays valid; reordering the
// first six entries there changes the columns here.
std::span<const std::pair<CorvelState, std::string_view>, 6> CandidateSheetView::states() {
  return std::span(CharacterSheetView::states()).first<6>();
}

CandidateSheetView::CandidateSheetView(std::vector<CharacterID> ids, const Localizer& localizer)
    : layout_(SheetFrame::around({
          SheetText::rounded(localizer.tr("토바브룩 · 새 친구 %lld명 (승인 전)",
                                          static_cast<std::int64_t>(ids.size())),
                             24, Weight::heavy)
              .named("title"),
          grid(ids, localizer),
          SheetText::rounded(localizer.lookup("실루엣 비교 · 바탕화면 64pt"), 16, Weight::bold),
          silhouettes(ids),
      })) {}
