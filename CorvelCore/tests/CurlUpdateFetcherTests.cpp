/*
 * Runs the curl fetcher against real servers on the loopback address. A test scripts the server's
 * answers, fetches, and then compares the whole result, either an answer with body and status or a
 * failure with a text, with what it expects. The requests the server recorded show what was sent
 * and how often. Timing tests use wide margins, so that a slow machine does not fail them.
 */
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LoopbackHTTPServer.h"
#include "LoopbackTLSServer.h"
#include "TempDir.h"
#include "Update/CurlUpdateFetcher.h"
#include "UpdatePrinters.h"

namespace {

using Answer = LoopbackHTTPServer::Answer;
using Clock = std::chrono::steady_clock;

constexpr const char* agent = "Tovabrook/1.4.2";

// Holds one server with its own script and request record. Tests that count requests across
// several cases make a new fixture for each, or subtract the count so far.
struct FetcherFixture {
  UpdateSite site() const { return {"http", "127.0.0.1", server.port()}; }

  // Builds a new fetcher for each call and passes a cancellation that nobody triggers.
  UpdateFetcher::Result fetch(CurlUpdateFetcher::Options options = {}) {
    return CurlUpdateFetcher(options).fetch(site(), agent, Executor::Cancellation{});
  }

  LoopbackHTTPServer server;
};

UpdateFetcher::Result answer(std::string body, int status) {
  return UpdateFetcher::Answer{std::move(body), status};
}

UpdateFetcher::Result failure(std::string description) {
  return UpdateFetcher::Failure{std::move(description)};
}

Answer redirect(int status, std::string location, LoopbackHTTPServer::Headers more = {}) {
  more.emplace_back("Location", std::move(location));
  return Answer{status, std::move(more), {}};
}

std::vector<std::string> headerNames(const LoopbackHTTPServer::Request& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.headers) names.push_back(name);
  return names;
}

void expectOurRequest(const LoopbackHTTPServer::Request& request, const std::string& target,
                      int port) {
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, target);
  EXPECT_EQ(request.version, "HTTP/1.1");
  // Compares the full list of names in order, so any further header fails, such as the Accept that
  // curl sends by default or a Cookie.
  EXPECT_EQ(headerNames(request),
            (std::vector<std::string>{"Host", "User-Agent", "Accept-Language"}));
  EXPECT_EQ(request.header("host"), "127.0.0.1:" + std::to_string(port));
  EXPECT_EQ(request.header("user-agent"), agent);
  EXPECT_EQ(request.header("accept-language"), "*");
}

TEST(CurlUpdateFetcher, AsksWithAPlainGetOfLatestJsonAndTheTwoHeadersAlone) {
  FetcherFixture fixture;
  fixture.server.script({{200, {}, R"({"version":"1.5"})"}});
  EXPECT_EQ(fixture.fetch(), answer(R"({"version":"1.5"})", 200));
  const auto requests = fixture.server.requests();
  ASSERT_EQ(requests.size(), 1u);
  expectOurRequest(requests[0], "/tovabrook/latest.json", fixture.server.port());
}

TEST(CurlUpdateFetcher, GivesEveryStatusWithItsBodyUnjudged) {
  for (const int status : {200, 204, 304, 404, 500, 503}) {
    FetcherFixture fixture;
    // HTTP allows no body with 204 and 304, so the expected text is empty for those two.
    const std::string body = status == 204 || status == 304 ? "" : "body " + std::to_string(status);
    fixture.server.script({{status, {}, body}});
    EXPECT_EQ(fixture.fetch(), answer(body, status)) << status;
  }
}

TEST(CurlUpdateFetcher, FollowsARedirectWithinTheSiteWithTheSameHeadersAndNoCookie) {
  FetcherFixture fixture;
  // The first redirect gives a bare path and the second a full URL with the same scheme, host and
  // port. Both stay within the site.
  const std::string absolute = fixture.server.url("/again");
  fixture.server.script({redirect(302, "/moved", {{"Set-Cookie", "seen=1; Path=/"}}),
                         redirect(307, absolute, {{"Set-Cookie", "again=1"}}),
                         {200, {}, "manifest"}});
  EXPECT_EQ(fixture.fetch(), answer("manifest", 200));
  const auto requests = fixture.server.requests();
  ASSERT_EQ(requests.size(), 3u);
  expectOurRequest(requests[0], "/tovabrook/latest.json", fixture.server.port());
  expectOurRequest(requests[1], "/moved", fixture.server.port());
  expectOurRequest(requests[2], "/again", fixture.server.port());

  // The server's record goes on growing, so this fetch is the fourth request, at index 3.
  fixture.server.script({{200, {}, "next"}});
  EXPECT_EQ(fixture.fetch(), answer("next", 200));
  const auto later = fixture.server.requests();
  ASSERT_EQ(later.size(), 4u);
  EXPECT_EQ(later[3].header("cookie"), std::nullopt) << "no cookie from an earlier fetch either";
}

TEST(CurlUpdateFetcher, ARedirectOffTheSiteIsTheFinalAnswer) {
  for (const int status : {301, 302, 303, 307, 308}) {
    FetcherFixture fixture;
    const std::string port = std::to_string(fixture.server.port());
    const std::string other = std::to_string(LoopbackHTTPServer::unusedPort());
    // Each location differs from the site in one part: host name, port or scheme. localhost may
    // lead to the same machine but is still another host by name.
    for (const std::string& location :
         {"http://localhost:" + port + "/x", "http://127.0.0.1:" + other + "/x",
          "https://127.0.0.1:" + port + "/x", "ftp://127.0.0.1:" + port + "/x"}) {
      const int before = static_cast<int>(fixture.server.requests().size());
      // The second answer is bait: if the redirect were followed back to this server, the body
      // would read "followed" and the count would rise by two.
      fixture.server.script({redirect(status, location), {200, {}, "followed"}});
      EXPECT_EQ(fixture.fetch(), answer("", status)) << status << " to " << location;
      EXPECT_EQ(static_cast<int>(fixture.server.requests().size()), before + 1) << location;
    }
  }
}

TEST(CurlUpdateFetcher, FollowsTenRedirectsInARowAndTakesTheEleventhAsFinal) {
  FetcherFixture tenThenAnswer;
  // Ten redirects and the final answer make eleven requests.
  std::vector<Answer> script(10, redirect(302, "/hop"));
  script.push_back({200, {}, "after ten"});
  tenThenAnswer.server.script(script);
  EXPECT_EQ(tenThenAnswer.fetch(), answer("after ten", 200));
  EXPECT_EQ(tenThenAnswer.server.requests().size(), 11u);

  FetcherFixture loop;
  // The server repeats its one answer, so the chain never ends by itself. After the first request
  // and ten follows, the eleventh redirect comes back as the result, with status 302.
  loop.server.script({redirect(302, "/hop")});
  EXPECT_EQ(loop.fetch(), answer("", 302));
  EXPECT_EQ(loop.server.requests().size(), 11u);
}

TEST(CurlUpdateFetcher, ReadsAtMostTheCapWhateverTheAnswerAnnounces) {
  const std::string exact(UpdateCheck::maxBytes, 'x');
  const std::string over(UpdateCheck::maxBytes + 1, 'x');
  // An announced length is judged from the head, before any body arrives, and an unannounced body
  // by the bytes that come in. 65536 bytes pass either way and 65537 fail. A length too big for 64
  // bits counts as too large, not as absent, and the cap holds for a redirect as well, which then
  // is not followed.
  const struct {
    const char* what;
    Answer answer;
    UpdateFetcher::Result result;
  } cases[] = {
      // Held open after the head: only the announced length can end the fetch in time.
      {"70000 announced",
       {200, {{"Content-Length", "70000"}}, {}, false, false, true},
       failure(std::string(CurlUpdateFetcher::tooLarge))},
      {"65537 announced",
       {200, {{"content-length", "65537"}}, {}, false, false, true},
       failure(std::string(CurlUpdateFetcher::tooLarge))},
      {"a length past 64 bits",
       {200, {{"Content-Length", "99999999999999999999999"}}, {}, false, false, true},
       failure(std::string(CurlUpdateFetcher::tooLarge))},
      {"a redirect announcing 70000",
       {302, {{"Location", "/x"}, {"Content-Length", "70000"}}, {}, false, false, true},
       failure(std::string(CurlUpdateFetcher::tooLarge))},
      {"65537 unannounced",
       {200, {}, over, false},
       failure(std::string(CurlUpdateFetcher::tooLarge))},
      {"65536 unannounced", {200, {}, exact, false}, answer(exact, 200)},
      {"65536 announced", {200, {}, exact, true}, answer(exact, 200)},
  };
  for (const auto& c : cases) {
    FetcherFixture fixture;
    fixture.server.script({c.answer});
    EXPECT_EQ(fixture.fetch(), c.result) << c.what;
  }
}

TEST(CurlUpdateFetcher, OneDeadlineEndsAStalledFetchRedirectsIncluded) {
  const Answer silent{200, {}, {}, true, true};
  // The second script spends a redirect before it stalls, to show that the time limit covers the
  // whole chain and does not start afresh at each hop.
  const std::vector<Answer> scripts[] = {{silent}, {redirect(302, "/slow"), silent}};
  for (const auto& script : scripts) {
    FetcherFixture fixture;
    fixture.server.script(script);
    const auto started = Clock::now();
    // The limit is 0.5 s for everything. The bound of 5 s below leaves room for a slow machine yet
    // stays under the default of 10 s, so it also shows that the option is used.
    EXPECT_EQ(fixture.fetch({0.5, std::nullopt}), failure("Timeout was reached"));
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    // One request per scripted answer proves that the stall was reached, and that nothing was
    // retried.
    EXPECT_EQ(fixture.server.requests().size(), script.size());
  }
}

TEST(CurlUpdateFetcher, ARefusedConnectionGivesCurlsText) {
  const UpdateSite nobody{"http", "127.0.0.1", LoopbackHTTPServer::unusedPort()};
  // Nothing listens on the port. The text is libcurl's own, so a libcurl that words it otherwise
  // fails this test.
  EXPECT_EQ(CurlUpdateFetcher().fetch(nobody, agent, Executor::Cancellation{}),
            failure("Couldn't connect to server"));
}

TEST(CurlUpdateFetcher, WithoutAnUpdateHostItFailsAtOnceAndConnectsNowhere) {
  FetcherFixture fixture;
  fixture.server.script({{200, {}, "never"}});
  EXPECT_EQ(CurlUpdateFetcher().fetch(std::nullopt, agent, Executor::Cancellation{}),
            failure("no update host"));
  // Checks connections and not just requests, since even an unused connection would be one too
  // many.
  EXPECT_EQ(fixture.server.connections(), 0);
}

TEST(CurlUpdateFetcher, AnAbandonedFetchEndsLongBeforeItsDeadline) {
  FetcherFixture fixture;
  fixture.server.script({{200, {}, {}, true, true}});
  const Executor::Cancellation abandoned;
  const auto started = Clock::now();
  // The fetch blocks its caller, so it runs on another thread while this one cancels it.
  auto fetched = std::async(std::launch::async, [&] {
    return CurlUpdateFetcher().fetch(fixture.site(), agent, abandoned);
  });
  // Waits until the server has the request. Cancelling sooner could end the fetch before it
  // connects, which is the separate case further down.
  while (fixture.server.requests().empty())
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  abandoned.cancel();
  EXPECT_EQ(fetched.get(), failure("Operation was aborted by an application callback"));
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(5)) << "the deadline is 10 s";

  EXPECT_EQ(CurlUpdateFetcher().fetch(fixture.site(), agent, abandoned),
            failure("Operation was aborted by an application callback"))
      << "abandoned before it began";
  // Still the one connection of the first fetch: a cancellation that is already set stops the
  // second before it reaches the server.
  EXPECT_EQ(fixture.server.connections(), 1);
}

TEST(CurlUpdateFetcher, VerifiesTheServersCertificateAgainstTheTrustedAuthorities) {
  const TempDir dir;
  // The server leaves the certificate of its authority at this path, and the fetcher is later told
  // to trust that file.
  LoopbackTLSServer server(dir / "authority.pem", "over TLS");
  const UpdateSite secure{"https", "127.0.0.1", server.port()};
  const Executor::Cancellation kept;
  EXPECT_EQ(CurlUpdateFetcher().fetch(secure, agent, kept),
            failure("SSL peer certificate or SSH remote key was not OK"))
      << "no system authority signed it";
  // The handshake failed, so the server never got as far as answering a request.
  EXPECT_EQ(server.answered(), 0);
  // Same server and same request, with only the trusted authority changed, so the failure above
  // came from the certificate check alone.
  EXPECT_EQ(
      CurlUpdateFetcher({UpdateCheck::timeout, dir / "authority.pem"}).fetch(secure, agent, kept),
      answer("over TLS", 200));
  EXPECT_EQ(server.answered(), 1);

  const UpdateSite plain{"http", "127.0.0.1", server.port()};
  // Index 1 is the failure alternative. Its text is left open, as only the lack of an answer
  // matters here.
  EXPECT_EQ(CurlUpdateFetcher({UpdateCheck::timeout, dir / "authority.pem"})
                .fetch(plain, agent, kept)
                .index(),
            1u)
      << "plain HTTP to a TLS server is no answer";
}

}  // namespace
