/*
 * Builds friend lists of a requested size from the samples, topping them up with numbered made-up
 * friends. Everything is computed from the arguments and the sample data, with times counted back
 * from `now`, so the same call gives the same ids, names and ages. Taking a friend off the strip
 * only sets a flag; the friend stays in the list and still counts.
 */
#include "Render/RenderFriends.h"

#include <algorithm>
#include <string>

#include "Characters/CharacterID.h"
#include "Samples/SampleCorvel.h"

namespace RenderFriends {

namespace {

// Every drawn dessert in turn, then each again in its next colour variant.
CharacterAssignment nthCharacter(std::int64_t n) {
  // With 12 drawn characters, n = 25 gives the character at index 1 in variant 2. Variants wrap
  // after five rounds, and n must not be negative.
  const auto drawn = CharacterID::drawn();
  const auto count = static_cast<std::int64_t>(drawn.size());
  return {drawn[static_cast<std::size_t>(n % count)], (n / count) % 5};
}

bool busy(const Friend& one) {
  using Kind = CorvelState::Kind;
  const Kind kind = one.state.kind();
  return kind == Kind::scheduled || kind == Kind::longRunning || kind == Kind::working;
}

void takeOffStrip(std::vector<Friend>& friends, std::string_view id) {
  // An id that no friend has leaves the list as it was.
  const auto found = std::find_if(friends.begin(), friends.end(),
                                  [id](const Friend& one) { return one.id == id; });
  if (found != friends.end()) found->stripOut = true;
}

}  // namespace

Friend pastExtra(std::int64_t i, Instant now) {
  const std::string number = std::to_string(i + 1);
  return Friend{.id = "sample-past-extra-" + std::to_string(i),
                .name = "old " + number,
                .cwd = "~/code/old-" + number,
                .character = nthCharacter(i),
                .state = CorvelState::deepSleep(),
                .hiddenAt = now - static_cast<double>(i + 7) * 86400};
}

Friend busyExtra(std::int64_t m, Instant now) {
  const std::string number = std::to_string(m + 1);
  return Friend{.id = "sample-busy-" + std::to_string(m),
                .name = "task " + number,
                .cwd = "~/code/task-" + number,
                .character = nthCharacter(m),
                .state = m % 3 == 2 ? CorvelState::longRunning() : CorvelState::working(),
                .stateSince = now - static_cast<double>(m + 1) * 120};
}

Window window(Instant now, bool korean, std::int64_t out, std::int64_t past) {
  Window shown{SampleCorvel::friends(now, korean), SampleCorvel::pastFriends(now, korean)};
  // A negative count takes none off, and one above the list's length takes off the whole list.
  const auto taken = std::clamp<std::int64_t>(out, 0, offStrip.size());
  for (std::int64_t n = 0; n < taken; ++n)
    takeOffStrip(shown.friends, offStrip[static_cast<std::size_t>(n)]);
  const auto samples = static_cast<std::int64_t>(shown.past.size());
  // With 3 samples and 5 asked for, this adds extras 0 and 1; with 2 asked for it adds none and
  // the resize drops the last sample.
  for (std::int64_t i = 0; i < past - samples; ++i) shown.past.push_back(pastExtra(i, now));
  shown.past.resize(static_cast<std::size_t>(
      std::clamp<std::int64_t>(past, 0, static_cast<std::int64_t>(shown.past.size()))));
  return shown;
}

std::vector<Friend> map(Instant now, bool korean, std::optional<std::int64_t> busyCount) {
  std::vector<Friend> friends = SampleCorvel::friends(now, korean);
  if (busyCount) {
    // Counted once before adding, so the loop's bound stays fixed. Samples beyond the wanted
    // number are kept, never removed.
    const auto already = std::count_if(friends.begin(), friends.end(), busy);
    for (std::int64_t m = 0; m < *busyCount - already; ++m) friends.push_back(busyExtra(m, now));
  }
  takeOffStrip(friends, "sample-asleep");
  return friends;
}

}  // namespace RenderFriends
