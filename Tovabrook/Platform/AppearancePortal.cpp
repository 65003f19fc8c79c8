/*
 * Keeps one optional value in step with a portal setting: the first read and the later
 * announcements both go through take(), which signals only when the value differs.
 */
#include "Platform/AppearancePortal.h"

namespace {

constexpr const char* appearance = "org.freedesktop.appearance";
constexpr const char* colorSchemeKey = "color-scheme";

}  // namespace

AppearancePortal::AppearancePortal(std::optional<QDBusConnection> sessionBus, QObject* parent)
    : QObject(parent), portal_(std::move(sessionBus)) {
  // Connected before the read, so that a change announced meanwhile is heard.
  connect(&portal_, &SettingsPortal::settingChanged, this,
          [this](const QString& space, const QString& key, const QVariant& value) {
            if (space == appearance && key == colorSchemeKey) take(value);
          });
  portal_.read(appearance, colorSchemeKey, [this](const std::optional<QVariant>& value) {
    if (value) take(*value);
  });
}

void AppearancePortal::take(const QVariant& value) {
  std::optional<std::uint32_t> read;
  // Another type counts as unknown and clears what was known: a string after 1 leaves none and
  // signals.
  if (value.metaType() == QMetaType::fromType<uint>()) read = value.toUInt();
  if (read == colorScheme_) return;
  colorScheme_ = read;
  emit colorSchemeChanged();
}
