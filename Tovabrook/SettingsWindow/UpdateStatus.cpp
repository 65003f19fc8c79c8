/*
 * Picks the wording for the checker's state, and brings in when() only if neither a running check
 * nor a finished result settles it.
 */
#include "SettingsWindow/UpdateStatus.h"

#include <cmath>

#include <QDateTime>
#include <QLocale>

namespace UpdateStatus {

std::string text(bool checking, const std::optional<UpdateChecker::Result>& result,
                 const std::optional<Instant>& lastCheck, const Localizer& localizer) {
  using Kind = UpdateChecker::Result::Kind;
  if (checking) return localizer.tr("확인하고 있어요…");
  if (result && result->kind == Kind::upToDate) return localizer.tr("최신 버전이에요");
  if (result && result->kind == Kind::failed) return localizer.tr("확인하지 못했어요");
  // A result of any other kind also falls through to here, and the line then goes by the time
  // alone.
  if (!lastCheck) return localizer.tr("아직 확인하지 않았어요");
  return localizer.tr("마지막 확인: %@", when(*lastCheck, localizer));
}

std::string when(Instant moment, const Localizer& localizer) {
  // Floor, since a bare cast rounds toward zero: -0.0005 s is -0.5 ms and must become -1, not 0.
  const auto millis = static_cast<qint64>(std::floor(moment.secondsSince1970() * 1000));
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(millis);
  const QLocale locale(localizer.isKorean() ? QLocale::Korean : QLocale::English,
                       localizer.isKorean() ? QLocale::SouthKorea : QLocale::UnitedStates);
  return locale
      .toString(local, localizer.isKorean() ? "yyyy. M. d. AP h:mm" : "MMM d, yyyy, h:mm AP")
      .toStdString();
}

}  // namespace UpdateStatus
