#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "platform/files/files.h"
#include "platform/http/curl_http.h"
#include "platform/http/url.h"
#include "platform/remote_config/web_remote_config.h"
#include "support/logged.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
 protected:
  HttpResponse Get(CurlHttp& client, const std::string& url) {
    std::optional<HttpResponse> answer;
    client.Get(url, SIZE_MAX, [&](const HttpResponse& response) { answer = response; });
    client.AwaitNewAnswers(20s);
    EXPECT_FALSE(answer) << "an answer must wait for the next frame";
    queue.Pump();
    return answer.value();
  }

  LoopbackServer server;
  FrameQueue queue;
  CurlHttp http{{.maxBytes = 1000, .loopbackOnly = true}, queue};
};

TEST_F(HttpTest, DeliversBodyHeadersAndDate) {
  const HttpResponse response =
      Get(http, server.Serve("/", {.body = "oil", .headers = {{"DATE", "Sat, 01 Jun 2030 12:00:05 GMT"}}}));
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "oil");
  EXPECT_EQ(response.Header("Content-Length"), "3");
  EXPECT_EQ(response.Date(), (DateTime{2030, 6, 1, 12, 0, 5}.ToTicks()));
  EXPECT_EQ(Get(http, server.Serve("/", {.headers = {{"Date", "soon"}}})).Date(), std::nullopt);
}

TEST_F(HttpTest, EveryFailureIsAnAnswer) {
  EXPECT_EQ(Get(http, server.Url("/missing")).error, "HTTP status 404");
  EXPECT_EQ(Get(http, server.Serve("/big", {.body = std::string(1001, 'x')})).error, "The answer is too large");
  for (const std::size_t maxBytes : {99, 100}) {
    std::optional<HttpResponse> picture;
    http.GetPicture(server.Serve("/picture", {.body = std::string(100, 'x')}), maxBytes,
                    [&](const HttpResponse& response) { picture = response; });
    http.AwaitNewAnswers(20s);
    queue.Pump();
    EXPECT_EQ(picture.value().Ok(), maxBytes == 100) << maxBytes;
  }
  CurlHttp impatient({.timeout = 30ms}, queue);
  for (const std::string& url :
       {server.Serve("/slow", {.hangs = true}), std::string("file:///etc/passwd"), std::string()}) {
    EXPECT_FALSE(Get(impatient, url).Ok()) << url;
  }
}

TEST_F(HttpTest, ARefusedAnswerHoldsNoneOfItsBody) {
  CurlHttp roomy({.loopbackOnly = true}, queue);
  std::optional<HttpResponse> refused;
  std::size_t held = SIZE_MAX;
  roomy.GetPicture(server.Serve("/huge", {.body = std::string(1 << 20, 'x')}), 200'000, [&](HttpResponse response) {
    held = response.body.capacity();
    refused = std::move(response);
  });
  roomy.AwaitNewAnswers(20s);
  queue.Pump();
  EXPECT_EQ(refused.value().error, "The answer is too large");
  EXPECT_LT(held, 1000U);
}

TEST_F(HttpTest, StoppingDoesNotWaitForAServer) {
  const auto start = std::chrono::steady_clock::now();
  {
    CurlHttp client({.timeout = 60s, .loopbackOnly = true}, queue);
    client.Get(server.Serve("/slow", {.hangs = true}), SIZE_MAX, [](const HttpResponse&) { ADD_FAILURE(); });
    client.AwaitNewAnswers(20ms);
  }
  queue.Pump();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpTest, RequestsSentWhileOthersAreAnsweredAllComeBack) {
  constexpr int kRequests = 40;
  const std::string url = server.Serve("/", {.body = "oil"});
  int answers = 0;
  for (int sent = 0; sent < kRequests; ++sent) {
    http.Get(url, SIZE_MAX, [&](const HttpResponse& response) { answers += response.body == "oil" ? 1 : 0; });
    std::this_thread::sleep_for(100us);
    queue.Pump();
  }
  http.AwaitNewAnswers(20s);
  queue.Pump();
  EXPECT_EQ(answers, kRequests);
}

TEST_F(HttpTest, PicturesTakeTurnsAndAllComeBack) {
  constexpr int kPictures = 20;
  const std::string url = server.Serve("/", {.body = "oil"});
  int answers = 0;
  for (int sent = 0; sent < kPictures; ++sent) {
    http.GetPicture(url, 100, [&](const HttpResponse& response) { answers += response.body == "oil" ? 1 : 0; });
  }
  http.AwaitNewAnswers(20s);
  queue.Pump();
  EXPECT_EQ(answers, kPictures);
}

TEST_F(HttpTest, PicturesLeaveAWayForOtherRequests) {
  constexpr int kPictures = 64;
  CurlHttp patient({.timeout = 60s, .loopbackOnly = true}, queue);
  const std::string slow = server.Serve("/slow", {.hangs = true});
  for (int sent = 0; sent < kPictures; ++sent) {
    patient.GetPicture(slow, SIZE_MAX, [](const HttpResponse&) { ADD_FAILURE(); });
  }
  std::optional<int> status;
  patient.Head(server.Serve("/time", {}), [&](const HttpResponse& response) { status = response.status; });
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!status && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
    queue.Pump();
  }
  EXPECT_EQ(status, 200);
}

TEST(Url, KnowsLoopbackFromItsImitations) {
  for (const char* url : {"http://127.0.0.1:80/a", "https://localhost/", "http://[::1]:8/"}) {
    EXPECT_TRUE(IsLoopbackUrl(url)) << url;
  }
  for (const char* url : {"http://127.0.0.1.example.com/", "http://localhost@example.com/", "ftp://localhost/", ""}) {
    EXPECT_FALSE(IsLoopbackUrl(url)) << url;
  }
}

TEST(Url, IsLoggedWithoutWhatMayCarryASecret) {
  const struct {
    const char* url;
    const char* logged;
  } cases[] = {
      {"ftp://player:PASSWORD@example.org/page", R"("ftp://example.org/page")"},
      {"https://example.org/time?token=SECRET#part", R"("https://example.org/time")"},
      {"http://name@example.org:8080/a@b", R"("http://example.org:8080/a@b")"},
      {"https://example.org/page", R"("https://example.org/page")"},
      {"not a url?key=1", R"("not a url")"},
      {"user:pw@host/path", R"("host/path")"},
      {"", R"("")"},
      {"http://example.org/a.png\r\nFORGED LINE", R"("http://example.org/a.png\r\nFORGED LINE")"},
  };
  for (const auto& [url, logged] : cases) EXPECT_EQ(LoggedAddress(url), logged) << url;
}

TEST_F(HttpTest, RemoteConfigFallsBackToTheCacheThenToTheDefaults) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(
      folder / "settings.json",
      R"({"remote_config": {"event": true}, "remote_config_url": ")" + server.Url("/config") + "\"}"));
  AppSettings settings;
  settings.Overlay(folder / "settings.json");
  const auto fetch = [&] {
    WebRemoteConfig config(settings, folder / "cache.json", http, queue);
    std::optional<ConfigOrigin> origin;
    config.Fetch("a&b", [&](ConfigOrigin from) { origin = from; });
    http.AwaitNewAnswers(20s);
    queue.Pump();
    return std::pair(origin.value(), config.GetBool("event", false));
  };

  EXPECT_EQ(fetch(), std::pair(ConfigOrigin::Defaults, true));
  server.Serve("/config", {.body = R"({"event": false})"});
  EXPECT_EQ(fetch(), std::pair(ConfigOrigin::Remote, false));
  server.Serve("/config", {.body = "<html>"});
  EXPECT_EQ(fetch(), std::pair(ConfigOrigin::Cached, false));
  EXPECT_EQ(server.Requests().back(), "GET /config?environment=a%26b");

  std::string padded = R"({"event": false})";
  padded.resize(kMaxDocumentBytes + 1, ' ');
  ASSERT_TRUE(WriteFileAtomically(folder / "cache.json", padded));
  EXPECT_THAT(WarningsDuring([&] { EXPECT_EQ(fetch(), std::pair(ConfigOrigin::Defaults, true)); }),
              testing::HasSubstr("cache.json is not read"));
}

TEST_F(HttpTest, RemoteConfigNamesItsSettingAndWhatIsWrongWithAnAnswer) {
  const TempFolder folder;
  CurlHttp roomy({.timeout = 5s, .loopbackOnly = true}, queue);
  std::string large = R"({"event": true})";
  large.resize((64 << 10) + 1, ' ');
  // In this order: the first answer is cached, and the others fall back to it.
  const struct {
    std::string url;
    std::string body;
    std::string logged;
    ConfigOrigin origin;
    bool stalls = false;
  } cases[] = {
      {server.Url("/config"), R"({"event": "true", "other": true})",
       R"(remote_config_url: the switch "event" is left out: it is a string, not true or false)", ConfigOrigin::Remote},
      {server.Url("/config"), R"({"a\nb)" + std::string(100, 'x') + R"(": 1, "other": true})",
       R"(remote_config_url: the switch "a\nb)" + std::string(77, 'x') + R"(..." is left out: it is a number)",
       ConfigOrigin::Remote},
      {server.Url("/config"), R"({"event": 1e999999})",
       "No remote configuration from remote_config_url: the answer holds a number out of range", ConfigOrigin::Cached},
      {server.Url("/config"), "[true]", "remote_config_url: the answer is an array, not a JSON object",
       ConfigOrigin::Cached},
      {server.Url("/config"), "{", "remote_config_url: the answer is not valid JSON (at byte 2)", ConfigOrigin::Cached},
      {server.Url("/config"), large, "remote_config_url: the answer holds more than 65536 bytes", ConfigOrigin::Cached},
      // Cut while it comes, rather than after the time a server may take.
      {server.Url("/config"), large, "remote_config_url: the answer holds more than 65536 bytes", ConfigOrigin::Cached,
       true},
      {"http://127.0.0.1:1/", "", "No remote configuration from remote_config_url: ", ConfigOrigin::Cached},
  };
  for (const auto& [url, body, logged, origin, stalls] : cases) {
    server.Serve("/config", {.body = body, .stalls = stalls});
    ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", R"({"remote_config_url": ")" + url + "\"}"));
    AppSettings settings;
    settings.Overlay(folder / "settings.json");
    WebRemoteConfig config(settings, folder / "cache.json", roomy, queue);
    std::optional<ConfigOrigin> answered;
    const std::string log = WarningsDuring([&] {
      config.Fetch("", [&](ConfigOrigin from) { answered = from; });
      roomy.AwaitNewAnswers(20s);
      queue.Pump();
    });
    EXPECT_EQ(answered, origin) << body;
    EXPECT_THAT(log, testing::HasSubstr(logged)) << body;
    EXPECT_TRUE(config.GetBool("other", false)) << body;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
