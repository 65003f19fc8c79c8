/*
 * Turns the registry's entries and the latest observations into what the app shows: current
 * friends, past friends, folders, hidden counts and the changes since the last publish. publish
 * walks the entries once in id order, resolves a state for each, compares it with the previous one
 * and then screens, sorts and builds the friends. The last states and first-seen times travel in
 * with the inputs and out with the result, so the caller must hand them back at the next publish.
 * The other functions are rules that depend on their arguments alone.
 */
#include "Store/Publishing.h"

#include <algorithm>
#include <utility>

#include "State/StateResolver.h"
#include "Store/AscendingLookup.h"
#include "Store/RebuiltMap.h"
#include "Visibility/FolderCatalog.h"

namespace Publishing {
namespace {

using Kind = CorvelState::Kind;

// Trouble and needsAttention carry their text in the state itself, while the text of a working
// session comes from its job and is absent without one.
std::optional<std::string> detail(const CorvelState& state, const SessionObservation* observation) {
  switch (state.kind()) {
    case Kind::trouble:
    case Kind::needsAttention:
      return state.text();
    case Kind::working:
    case Kind::longRunning:
      if (observation && observation->job) return observation->job->detail;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// A let-go friend without a character of its own still needs one to be drawn.
CharacterAssignment pastCharacter(const SessionEntry& entry) {
  // The character it had before comes first, then one still assigned, and pudding with 0 when
  // there is neither.
  if (entry.previousCharacter) return *entry.previousCharacter;
  if (entry.character) return *entry.character;
  return CharacterAssignment{CharacterID::pudding, 0};
}

Friend makeFriend(const SessionEntry& entry, CharacterAssignment character,
                  const CorvelState& state, std::optional<Instant> since,
                  const SessionObservation* observation) {
  // The let-go time is passed on only while the entry is hidden, so a time left from an earlier
  // let-go does not show on a current friend.
  return Friend{
      .id = entry.id,
      .name = entry.displayName(),
      .cwd = entry.cwd,
      .origin = entry.origin,
      .remoteControl = entry.remoteControl,
      .character = character,
      .state = state,
      .stateSince = since,
      .detail = detail(state, observation),
      .jobShortId = entry.jobShortId,
      .hiddenAt = entry.hidden ? entry.hiddenAt : std::nullopt,
      .backgroundWork = hasBackgroundWork(state, observation, entry),
      .provider = entry.provider,
      .ideBundleId = entry.ideBundleId,
      .stripOut = entry.stripOut,
  };
}

// What a friend is made of, sorted before the friend is made: moving whole friends about costs
// more than the comparisons.
struct Placed {
  // Borrowed from the publish's inputs, like the observation below, so a Placed must not outlive
  // them.
  const SessionEntry* entry;
  CharacterAssignment character;
  CorvelState state;
  std::optional<Instant> since;
  const SessionObservation* observation;

  Friend made() const { return makeFriend(*entry, character, state, since, observation); }
};

// Sorted through pointers, which move about more cheaply than what they point at.
std::vector<Friend> friendsOf(const std::vector<Placed>& placed, auto before) {
  std::vector<const Placed*> order;
  order.reserve(placed.size());
  for (const auto& item : placed) order.push_back(&item);
  std::sort(order.begin(), order.end(),
            [&](const Placed* a, const Placed* b) { return before(*a, *b); });
  std::vector<Friend> result;
  result.reserve(order.size());
  for (const Placed* item : order) result.push_back(item->made());
  return result;
}

// A lower rank comes first, then the session seen earlier. The id settles the remaining ties,
// which keeps the order the same from one publish to the next, as std::sort promises nothing for
// equal items.
bool urgentBefore(const Placed& a, const Placed& b) {
  const int rankA = a.state.urgencyRank();
  const int rankB = b.state.urgencyRank();
  if (rankA != rankB) return rankA < rankB;
  if (a.entry->firstSeen != b.entry->firstSeen) return a.entry->firstSeen < b.entry->firstSeen;
  return a.entry->id < b.entry->id;
}

bool recentlyLetGoBefore(const Placed& a, const Placed& b) {
  // A past friend without a let-go time counts as the oldest and sorts last.
  const auto hiddenA = a.entry->hiddenAt.value_or(Instant::distantPast());
  const auto hiddenB = b.entry->hiddenAt.value_or(Instant::distantPast());
  if (hiddenA != hiddenB) return hiddenA > hiddenB;
  return a.entry->id < b.entry->id;
}

}  // namespace

Result publish(Inputs in) {
  // The last states and kinds seen become this publish's, set over their own nodes.
  Result result{.states = std::move(in.lastStates), .kindSeen = std::move(in.kindSeen)};
  std::vector<Placed> visible;
  visible.reserve(in.entries.size());
  std::vector<Placed> letGo;
  const auto pastShows = [&](const SessionEntry& entry) {
    return pastWouldShowIgnoringFolders(entry, in.visibility, in.codexSource, in.projectIDs);
  };

  // The entries come in id order, and so do the maps kept by id.
  AscendingLookup observations(in.observations);
  RebuiltMap states(result.states);
  RebuiltMap kindsSeen(result.kindSeen);
  for (const auto& [id, entry] : in.entries) {
    if (entry.movedTo) continue;  // its successor stands for it
    const bool codex = entry.provider == SessionProvider::codex;
    // An unconfirmed Codex session is skipped, except when the Codex source is missing. Skipping
    // happens before any state is set, so such a session gets no state from this publish.
    if (codex && !entry.codexConfirmed && in.codexSource != CodexSourceStatus::missing) continue;

    // Looked at in place: a copy of each observation costs more than the rest of the publish.
    const SessionObservation* observation = observations.find(id);
    const auto* lastState = states.last(id);
    // Copied, because the set below replaces the stored state and the old one is still needed for
    // the comparisons further down.
    const auto previous = lastState ? std::optional(*lastState) : std::nullopt;
    // A session whose record could not be read keeps its last state.
    const CorvelState state =
        observation && observation->sourceUnreadable && previous
            ? *previous
            : StateResolver::resolve(entry, observation, in.now, in.thresholds);
    states.set(id, state);

    const auto* lastSeen = kindsSeen.last(id);
    auto seen = lastSeen ? std::optional(*lastSeen) : std::nullopt;
    // The time restarts only when the rank changes. A session at rank 2 since 10:00 keeps 10:00 at
    // 10:05; if it moves to rank 1 at 10:06, it starts again from 10:06. Kinds that share a rank
    // share the time.
    if (!seen || seen->rank != state.urgencyRank()) seen = KindSeen{state.urgencyRank(), in.now};
    kindsSeen.set(id, *seen);

    // Screening comes after the state is recorded. A session that becomes visible again is then
    // compared with its latest state, not with the one from before it was screened out.
    const bool screened =
        in.visibility.hides(entry.cwd, in.projectIDs.contains(id), entry.provider) ||
        (codex && in.codexSource == CodexSourceStatus::unreadable);
    if (screened) {
      // pastShows leaves out the folder rules, so the count holds past friends that would appear
      // but for their folder.
      if (entry.hidden && pastShows(entry)) ++result.screenedPastCount;
      // An entry without a character would not be shown in any case, so it is not counted as
      // screened out.
      if (!entry.hidden && entry.character) ++result.screenedCount;
      continue;
    }

    // Past friends keep a state to be drawn with but report no transitions or changes.
    if (entry.hidden) {
      letGo.push_back({&entry, pastCharacter(entry), state, stateSince(state, entry, seen->since),
                       observation});
      continue;
    }
    if (!entry.character) continue;
    Placed shown{&entry, *entry.character, state, stateSince(state, entry, seen->since),
                 observation};
    // A transition needs an urgent state and a new rank, and a session with no earlier state
    // counts as new. Moving between two urgent kinds of equal rank is therefore no transition,
    // though it is still a state change below.
    if (state.isUrgent() && (!previous || previous->urgencyRank() != state.urgencyRank()))
      result.transitions.push_back({shown.made(), state});
    // Unlike a transition, a change needs an earlier state and covers every kind, urgent or not.
    if (previous && previous->kind() != state.kind())
      result.stateChanges.push_back({shown.made(), *previous, state});
    // Must stay the last use of shown, which is moved from here.
    visible.push_back(std::move(shown));
  }

  states.finish();
  kindsSeen.finish();

  // The first publish of the store's life reports nothing: there is nothing to compare with.
  if (!in.seeded) {
    result.transitions.clear();
    result.stateChanges.clear();
  }

  result.friends = friendsOf(visible, urgentBefore);
  result.pastFriends = friendsOf(letGo, recentlyLetGoBefore);
  // With or without the cache, the folders get the same pastShows rule that counts the screened
  // past friends.
  result.folders =
      in.folderCache
          ? in.folderCache->summaries(in.entries, in.visibility, in.scratchRoot, pastShows)
          : FolderCatalog::summaries(in.entries, in.visibility, in.scratchRoot, pastShows);
  return result;
}

// Picks the time a state is counted from. Most kinds have a time of their own in the entry, which
// may be absent; the rest fall back on when their rank was first seen.
std::optional<Instant> stateSince(const CorvelState& state, const SessionEntry& entry,
                                  std::optional<Instant> kindSince) {
  switch (state.kind()) {
    case Kind::scheduled:
    case Kind::done:
    case Kind::drowsy:
      return entry.doneSince;
    case Kind::working:
    case Kind::longRunning:
      return entry.workingSince;
    case Kind::newFriend:
      return entry.firstSeen;
    case Kind::asleep:
    case Kind::deepSleep:
      return entry.endedAt;
    case Kind::trouble:
    case Kind::needsAttention:
    case Kind::unknown:
      return kindSince;
  }
  return kindSince;
}

// An unreadable Codex source hides past Codex friends too, just as publish screens the current
// ones.
bool pastWouldShowIgnoringFolders(const SessionEntry& entry, const SessionVisibility& visibility,
                                  CodexSourceStatus codexSource,
                                  const std::set<std::string>& projectIDs) {
  if (entry.movedTo) return false;
  if (entry.provider == SessionProvider::codex && codexSource == CodexSourceStatus::unreadable)
    return false;
  return visibility.shows(entry.provider) &&
         (visibility.showProjectSessions || !projectIDs.contains(entry.id));
}

// Tells whether something still runs behind a working session. It needs a live record of a session
// that is alive; without one the answer is no.
bool hasBackgroundWork(const CorvelState& state, const SessionObservation* observation,
                       const SessionEntry& entry) {
  if (!observation || !observation->isAlive || !observation->live) return false;
  if (state.kind() != Kind::working && state.kind() != Kind::longRunning) return false;
  const auto tasks = entry.backgroundTasksAtStop;
  switch (observation->live->status) {
    case LiveStatus::shell:
      // An unknown number of tasks counts as work for a shell but not for an idle session: with no
      // number, shell gives true and idle false, while 0 gives false for both.
      return !tasks || *tasks != 0;
    case LiveStatus::idle:
      return tasks && *tasks >= 1;
    default:
      return false;
  }
}

}  // namespace Publishing
