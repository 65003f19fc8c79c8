/*
 * Chooses the caption by whether anyone is hidden; a negative count reads as nobody.
 */
#include "Map/StripPreviewRow.h"

#include <optional>

namespace StripPreviewRow {

std::string caption(std::int64_t shown, std::int64_t hidden, const Localizer& localizer) {
  if (hidden <= 0) return localizer.trnc(std::nullopt, "지금 독 위에 %ld명 보여요.", shown);
  // Numbered placeholders let a translation swap the two counts.
  return localizer.tr("지금 독 위에 %1$ld명 보여요. 일하는 중인 %2$ld명은 잠깐 빠졌어요.", shown,
                      hidden);
}

}  // namespace StripPreviewRow
