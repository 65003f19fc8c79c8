/*
 * Tests putting a Codex session to sleep by signalling its process. The store plans the stop from
 * the recorded pid and start time, and the signalling layer calls back to verify the process right
 * before sending. The first fixture uses a fake probe and recorded signals to go through each
 * refusal. The second runs a real child process with the system's probe and signalling, including
 * a child that ends between plan and signal. Outcome, action log and signals sent are compared
 * together.
 */
#include <csignal>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "ChildProcess.h"
#include "L10n/L10n.h"
#include "Process/SystemProcessProbe.h"
#include "Process/SystemProcessSignalling.h"
#include "Store/LetGo.h"
#include "StoreActionTest.h"

namespace {

using Fields = std::vector<std::string>;

const std::string unverified = "Codex 프로세스를 확인하지 못해서 끄지 않았어요";

class StoreCodexStop : public StoreActionTest {
 protected:
  // A confirmed Codex process of its own in a terminal, as the hook line named it.
  void addCodex(std::int32_t pid, double start) {
    // The pid and start time stored here are what the stop compares with the probe's tables, which
    // process() fills separately.
    add(SessionEntry{.id = "codex:t-1",
                     .cwd = work().string(),
                     .origin = SessionOrigin::terminal,
                     .provider = SessionProvider::codex,
                     .codexPid = pid,
                     .codexProcStart = start});
  }

  // The process as the probe sees it: named `name`, started at `start`.
  void process(std::int32_t pid, const std::string& name, double start) {
    probe->edit([&](FakeProcessProbe::Tables& tables) {
      tables.alive.insert(pid);
      tables.names[pid] = name;
      tables.starts[pid] = start;
    });
  }
};

TEST_F(StoreCodexStop, AVerifiedProcessIsSentTheTerminationSignal) {
  addCodex(4100, 1000.0);
  // Half a millisecond off the recorded start is still accepted. The next test refuses 2 ms, so
  // the tolerance lies between the two.
  process(4100, "codex", 1000.0005);
  EXPECT_EQ(perform(SessionAction::sleep(), "codex:t-1"), ActionOutcome::ok());
  EXPECT_EQ(signals->sent, std::vector<std::int32_t>{4100});
  EXPECT_EQ(lastLogLine(), (Fields{"sleep", "terminal", "codex:t-1", "signalTerminate", "ok"}));
}

TEST_F(StoreCodexStop, AProcessThatFailsACheckIsNotSignalled) {
  struct Case {
    const char* what;
    std::int32_t pid;
    std::function<void()> world;
    // Tells whether the verification callback is expected to run; the other cases are refused
    // without it.
    bool reachesTheChecks;
  };
  // The test runs as the app here, so its own pid stands for the app's.
  const std::int32_t own = ::getpid();
  const std::vector<Case> cases{
      {"a start 0.002 s off", 4100, [this] { process(4100, "codex", 1000.002); }, true},
      {"another executable", 4100, [this] { process(4100, "node", 1000.0); }, true},
      {"a parent that turned out to run in an app", 4100,
       [this] {
         process(4100, "codex", 1000.0);
         // Changes the probe only when the signalling layer is about to verify. The plan still saw
         // a proper process, so the refusal must come from the second look.
         signals->beforeVerify = [this] {
           probe->edit([](FakeProcessProbe::Tables& tables) { tables.appParents = {4100}; });
         };
       },
       true},
      {"the shared app server", 4100,
       [this] {
         process(4100, "codex", 1000.0);
         signals->beforeVerify = [this] {
           probe->edit([](FakeProcessProbe::Tables& tables) { tables.sharedServers = {4100}; });
         };
       },
       true},
      {"a process that is gone", 4100,
       [this] {
         process(4100, "codex", 1000.0);
         signals->gone = {4100};
       },
       false},
      {"pid 1", 1, [this] { process(1, "codex", 1000.0); }, false},
      {"pid 0", 0, [this] { process(0, "codex", 1000.0); }, false},
      {"the app itself", own, [this, own] { process(own, "codex", 1000.0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh fakes for each case, so signals and counts do not carry over. They have to be in place
    // before build(), which hands them to the store.
    signals = std::make_shared<RecordingSignalling>();
    probe = std::make_shared<FakeProcessProbe>(std::set<std::int32_t>{}, Instant(0));
    build();
    addCodex(c.pid, 1000.0);
    // Called after the fakes were replaced; the lambdas capture `this` and so edit the current
    // ones.
    c.world();
    EXPECT_EQ(perform(SessionAction::sleep(), "codex:t-1"),
              ActionOutcome::failed(L10n::tr(unverified)));
    EXPECT_EQ(lastLogLine(),
              (Fields{"sleep", "terminal", "codex:t-1", "signalTerminate", "refused(process)"}));
    EXPECT_TRUE(signals->sent.empty());
    // The verification runs once or not at all, which tells a process that failed a check from one
    // that was never looked at.
    EXPECT_EQ(signals->verifications, c.reachesTheChecks ? 1 : 0);
  }
}

TEST_F(StoreCodexStop, AFailedSendSaysSoAndThePlainLookWordsItsOwnFailure) {
  addCodex(4100, 1000.0);
  process(4100, "codex", 1000.0);
  // The process passes its checks and only the sending fails, so the log says failed(signal) and
  // not refused(process).
  signals->sendFails = true;
  const auto outcome = perform(SessionAction::sleep(), "codex:t-1");
  EXPECT_EQ(outcome, ActionOutcome::failed(L10n::tr("Codex를 끄지 못했어요")));
  EXPECT_EQ(lastLogLine()[4], "failed(signal)");
  // The serious theme has its own wording for the unverified message, looked up under the
  // "serious" context.
  EXPECT_EQ(LetGo::themedFailure(L10n::tr(unverified), AppTheme::serious, Localizer::current()),
            L10n::trc("serious", "Codex 프로세스를 확인하지 못해서 중지하지 않았어요"));
}

// The real system underneath: a child process whose executable is called "codex".
class StoreCodexStopLive : public StoreCodexStop {
 protected:
  StoreCodexStopLive() {
    // The copy gives a harmless long-running program the executable name that the real probe has
    // to find.
    std::filesystem::copy_file("/bin/sleep", bin / "codex");
    std::filesystem::permissions(bin / "codex", std::filesystem::perms::owner_all);
  }

  // Replaces the store that the base fixture built on fakes. Probe and signalling are real here,
  // while the runner stays fake.
  void buildLive(std::shared_ptr<ProcessSignalling> signalling) {
    auto env = storeEnvironment(dir.path(), [this] { return now; });
    env.probe = liveProbe;
    env.runner = runner;
    env.signal = std::move(signalling);
    store = std::make_unique<CorvelStore>(std::move(env), executor);
    executor.drain();
  }

  TempDir bin;
  std::shared_ptr<SystemProcessProbe> liveProbe = std::make_shared<SystemProcessProbe>();
};

TEST_F(StoreCodexStopLive, TheVerifiedChildIsTerminated) {
  buildLive(std::make_shared<SystemProcessSignalling>());
  ChildProcess child(bin / "codex", {"30"});
  ASSERT_GT(child.pid(), 0);
  // The start time comes from the same probe that later verifies it, so the record matches the
  // running child.
  addCodex(child.pid(), *liveProbe->startTime(child.pid()));
  EXPECT_EQ(perform(SessionAction::sleep(), "codex:t-1"), ActionOutcome::ok());
  EXPECT_EQ(child.wait(), -1) << "ended by the signal";
}

TEST_F(StoreCodexStopLive, AChildThatExitsBeforeTheSignalIsNotSignalled) {
  ChildProcess child(bin / "codex", {"30"});
  ASSERT_GT(child.pid(), 0);
  const std::int32_t pid = child.pid();
  // The process ends after the plan was made and before the signal goes out.
  class ExitingFirst : public ProcessSignalling {
   public:
    explicit ExitingFirst(ChildProcess& process) : process_(process) {}
    // Kills and reaps the child first, so no zombie keeps the pid, then hands over to the real
    // signalling with the store's own verification.
    Result terminateVerified(std::int32_t target, const std::function<bool()>& verify) override {
      ::kill(process_.pid(), SIGKILL);
      process_.wait();
      return SystemProcessSignalling().terminateVerified(target, verify);
    }

   private:
    ChildProcess& process_;
  };
  buildLive(std::make_shared<ExitingFirst>(child));
  // Read while the child still runs; it is killed only once perform() reaches the signalling
  // layer.
  addCodex(pid, *liveProbe->startTime(pid));
  EXPECT_EQ(perform(SessionAction::sleep(), "codex:t-1"),
            ActionOutcome::failed(L10n::tr(unverified)));
  EXPECT_EQ(lastLogLine()[4], "refused(process)");
}

}  // namespace
