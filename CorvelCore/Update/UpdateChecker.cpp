/*
 * Runs update checks and keeps their outcome. checkNow marks a check as running, stores its start
 * time and sends the fetch to the background; finish turns what comes back into an offer, a log
 * line and a callback. The loop goes through checkIfDue, whose callback schedules the next pass,
 * so passes follow one another and do not overlap. The background task works on its own captures,
 * and only the guarded replies touch the members.
 */
#include "Update/UpdateChecker.h"

#include <cmath>
#include <utility>

#include "Settings/StoredValue.h"
#include "Update/UpdateCheck.h"

namespace {

std::optional<Instant> storedTime(const std::optional<nlohmann::json>& stored) {
  const auto time = StoredValue::time(stored);
  // A NaN time would make both comparisons in isDue false, so no check would ever be due. Dropping
  // it counts as no earlier check, which makes one due.
  if (!time || !std::isfinite(time->secondsSince1970())) return std::nullopt;
  return time;
}

// The stored copy as text again, so that it passes the same vetting as an answer.
std::optional<UpdateInfo> storedManifest(const std::optional<nlohmann::json>& stored,
                                         const std::optional<UpdateSite>& site) {
  if (!stored || !StoredValue::hasJsonForm(*stored)) return std::nullopt;
  return UpdateInfo::decode(stored->dump(), site);
}

}  // namespace

UpdateChecker::UpdateChecker(Parts parts, Executor& executor)
    : fetcher_(std::move(parts.fetcher)),
      currentVersion_(std::move(parts.currentVersion)),
      os_(parts.os),
      defaults_(parts.defaults),
      clock_(std::move(parts.clock)),
      log_(std::move(parts.log)),
      site_(std::move(parts.site)),
      executor_(executor),
      lastCheck_(storedTime(defaults_.object(lastCheckKey))),
      lastSeen_(storedManifest(defaults_.object(lastSeenKey), site_)) {
  // The offer is worked out anew from the stored manifest, so one seen before the program was
  // updated to that version no longer shows as newer.
  if (lastSeen_) available_.set(UpdateCheck::offer(*lastSeen_, currentVersion_, os_));
}

UpdateChecker::~UpdateChecker() {
  stop();
  abandoned_.cancel();
}

void UpdateChecker::observe(std::function<void()> changed) {
  available_.observe([changed](const auto&) { changed(); });
  checking_.observe([changed](const auto&) { changed(); });
  lastCheck_.observe([changed](const auto&) { changed(); });
}

std::optional<UpdateInfo> UpdateChecker::offer(bool enabled) const {
  return enabled ? available_.value() : std::nullopt;
}

std::optional<std::string> UpdateChecker::lastSeenVersion() const {
  if (!lastSeen_) return std::nullopt;
  return lastSeen_->version;
}

void UpdateChecker::checkNow(Done done) {
  if (checking_.value()) {
    if (done) done(Result::failed());
    return;
  }
  checking_.set(true);
  const Instant started = clock_();
  // The start time is stored before the outcome is known, so a failed check also counts and the
  // loop does not retry it at its next pass.
  lastCheck_.set(started);
  defaults_.set(lastCheckKey, StoredValue::toJson(started));
  // The task holds copies and its own share of the fetcher, so it needs nothing of this object
  // while it blocks; only the reply uses `this`, and the guard drops that once the checker is
  // gone.
  guard_.inBackground(
      Executor::Priority::utility,
      [fetcher = fetcher_, site = site_, agent = UpdateCheck::userAgent(currentVersion_),
       abandoned = abandoned_] { return fetcher->fetch(site, agent, abandoned); },
      [this, started, done = std::move(done)](const UpdateFetcher::Result& fetched) {
        finish(fetched, started, done);
      });
}

void UpdateChecker::finish(const UpdateFetcher::Result& fetched, Instant started,
                           const Done& done) {
  // Stays `failed` unless a manifest decodes; the other branches only choose the text for the log.
  Result result = Result::failed();
  std::string text;
  if (const auto* failure = std::get_if<UpdateFetcher::Failure>(&fetched)) {
    text = "failed: " + failure->description;
  } else if (const auto& answer = std::get<UpdateFetcher::Answer>(fetched); answer.status != 200) {
    text = "failed: HTTP " + std::to_string(answer.status);
  } else if (answer.body.size() > UpdateCheck::maxBytes) {
    text = "failed: too large";
  } else if (auto manifest = UpdateInfo::decode(answer.body, site_)) {
    defaults_.set(lastSeenKey, manifest->encode());
    available_.set(UpdateCheck::offer(*manifest, currentVersion_, os_));
    if (available_.value()) {
      result = Result::newer(manifest->version);
      text = "ok newer=" + manifest->version;
    } else {
      result = Result::upToDate();
      text = "ok";
    }
    // Moved last, because the offer, the result and the log text above still read the manifest. A
    // failed check leaves the earlier manifest and offer in place.
    lastSeen_ = std::move(manifest);
  } else {
    text = "failed: unreadable answer";
  }
  if (log_)
    log_->record("updateCheck", std::nullopt, std::nullopt, "GET latest.json", text, started);
  // Cleared before `done` runs, so that the callback can start another check without being turned
  // away with `failed`.
  checking_.set(false);
  if (done) done(result);
}

void UpdateChecker::checkIfDue(bool enabled, std::function<void()> done) {
  if (!UpdateCheck::isDue(enabled, lastCheck_.value(), clock_())) {
    if (done) done();
    return;
  }
  checkNow([done = std::move(done)](const Result&) {
    if (done) done();
  });
}

void UpdateChecker::start(std::function<bool()> enabled, double every) {
  if (loop_) return;
  loop_ = Loop{++loopGeneration_, std::move(enabled), every, {}};
  pass(loopGeneration_);
}

void UpdateChecker::pass(std::uint64_t generation) {
  checkIfDue(loop_->enabled(), [this, generation] {
    // A check can outlive its loop. If loop 1 is stopped during a fetch and loop 2 starts, the end
    // of the old check finds generation 2 here and schedules nothing, so two chains never run side
    // by side.
    if (!loop_ || loop_->generation != generation) return;
    loop_->wait = executor_.afterDelay(loop_->every, guard_.guarded([this, generation] {
      if (loop_ && loop_->generation == generation) pass(generation);
    }));
  });
}

void UpdateChecker::stop() {
  if (!loop_) return;
  loop_->wait.cancel();
  loop_.reset();
}
