/*
 * Flips the stored hiding of the strip on a double tap. Events run from the attached source
 * through `hear` into `translator_`, which tells when a tap is complete. `apply` alone attaches
 * sources and starts the poll; a changed option, `enabled` and a successful `checkTrust` all lead
 * back to it.
 */
#include "Strip/HideShortcut/StripHideShortcut.h"

#include <QLoggingCategory>

#include "L10n/L10n.h"
#include "Settings/AppSettings.h"

namespace {

Q_LOGGING_CATEGORY(hideShortcutLog, "Tovabrook.hide-shortcut")

}  // namespace

StripHideShortcut::StripHideShortcut(Inputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  available_ = inputs_.trustCheck();
  trusted_ = available_;
  trustPoll_.setInterval(trustPollMilliseconds);
  connect(&trustPoll_, &QTimer::timeout, this, &StripHideShortcut::checkTrust);
}

StripHideShortcut::~StripHideShortcut() = default;

void StripHideShortcut::apply() {
  source_.reset();
  trustPoll_.stop();
  translator_ = TapTranslator();
  if (!settings_ || !settings_->hideWithCommandTap()) return;
  setTrusted(inputs_.trustCheck());
  const InputSource::Sink sink = [this](const TapEvent& event) { hear(event); };
  if (trusted_) source_ = inputs_.attachDesktop(sink);
  // Reached without trust, and also when the desktop-wide source fails to attach.
  if (!source_) source_ = inputs_.attachLocal(sink);
  if (!trusted_) trustPoll_.start();
}

void StripHideShortcut::watch() {
  // A second connection would run `apply` twice for each change.
  if (!settings_ || watching_) return;
  watching_ =
      connect(settings_, &AppSettings::hideWithCommandTapChanged, this, &StripHideShortcut::apply);
}

void StripHideShortcut::enabled() {
  setTrusted(inputs_.trustCheck());
  apply();
}

std::string StripHideShortcut::unavailableText() {
  return L10n::tr(
      "이 화면 환경에서는 다른 앱을 쓰는 중에 control 키를 알아챌 수 없어요. 토바브룩 창이 앞에 "
      "있을 때만 돼요.");
}

void StripHideShortcut::setTrusted(bool trusted) {
  if (trusted == trusted_) return;
  trusted_ = trusted;
  emit trustedChanged();
}

void StripHideShortcut::hear(const TapEvent& event) {
  if (translator_.feed(event) && settings_) settings_->setStripHidden(!settings_->stripHidden());
}

void StripHideShortcut::checkTrust() {
  // While untrusted the poll just goes on. Once trusted, `apply` stops it, drops the app's own
  // source and tries the desktop-wide one.
  if (!inputs_.trustCheck()) return;
  qCInfo(hideShortcutLog, "accessibility granted");
  apply();
}
