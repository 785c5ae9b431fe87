/*
 * Sends the queue of level records through a real HTTP client to a server on the same machine. A
 * record is first saved in the settings and leaves them once the server has taken it, so the tests
 * read both the saved text and the requests. LaunchWithQueue restarts the engine with the settings
 * kept, as after a kill, and nothing is sent until a user id is known. The client answers in real
 * time while the engine runs on game time, hence the Eventually loops.
 */
#include <gmock/gmock.h>

#include "core/bridge/vaskel_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/bridge/vaskel_remote_config.h"
#include "platform/http/curl_http_client.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr AbTestLevel kLevel{.LevelId = 12, .AbTestId = 3, .SegmentId = 2};

class AbTestQueueTest : public EngineTest {
 protected:
  // The port goes on recording requests and answers while the real client does the work.
  AbTestQueueTest() { _ports.Http.Real = std::make_unique<CurlHttpClient>(); }

  void LaunchWithQueue(const std::string& address) {
    Restart();
    VaskelManager::Initialize();
    VaskelManager::LinkRemoteConfig(Root().AddChild("Queue").Add<VaskelRemoteConfig>(address));
  }
  void ReportUserId(std::string id) {
    // The id arrives as a message, and a frame is run to deliver it.
    _engine->SendMessage("VaskelManager", "OnFirebaseUserId", std::move(id));
    RunFrames(1);
  }
  std::string Saved() const { return _ports.Settings.GetString("_vaskelremoteconfig"); }
  bool Drains() {
    return Eventually([this] {
      RunFrames(10);
      // The list of records is the last field, so an empty queue is saved with this ending.
      return Saved().ends_with("[]}");
    });
  }
  // Game time stands still while the request is under way, so this is the pause alone.
  Seconds PauseBeforeNextRequest() {
    const std::size_t sent = _ports.Http.Requests.size();
    EXPECT_TRUE(Eventually([&] {
      // Frames of no length let the answer come in without using up any of the pause.
      _engine->RunFrame(0s);
      return _ports.Http.Answers == sent;
    }));
    Seconds pause{};
    // Steps by a quarter second and gives up at 100 seconds, so a queue that has stopped cannot
    // hang the test.
    for (; _ports.Http.Requests.size() == sent && pause < 100s; pause += 0.25s) _engine->RunFrame(0.25s);
    return pause;
  }

  LoopbackServer _server;
};

TEST_F(AbTestQueueTest, RecordsOutliveAKillAndAreSentInOrderOnceTheUserIsKnown) {
  LaunchWithQueue(_server.Url());
  // Has no segment, and no request for level 11 is expected below.
  VaskelManagerProxy::StartABtestLevel({.LevelId = 11, .AbTestId = 3});
  VaskelManagerProxy::StartABtestLevel(kLevel);
  VaskelManagerProxy::EndABtestLevel(kLevel, {true, 1, {4, 1}, 150, 95s});
  VaskelManagerProxy::EndABtestLevel(kLevel, {});
  EXPECT_TRUE(_ports.Http.Requests.empty());

  LaunchWithQueue(_server.Url());
  ReportUserId("user-1");
  ASSERT_TRUE(Drains());

  EXPECT_THAT(_server.Requests(),
              ElementsAre(StartsWith("GET /results?s=1&a=0/12/3/2&g=pluck&v=1.4.0&p=0 "),
                          HasSubstr("&a=1/12/3/2/1/4,1/150/95&"), HasSubstr("&a=2/12/3/2/0//0/0&")));
  EXPECT_THAT(_server.Requests(), testing::Each(HasSubstr("\r\nvaskel-id: user-1\r\n")));
  EXPECT_EQ(Saved(), R"({"userId":"user-1","appVersion":"1.4.0","datas":[]})");
}

TEST_F(AbTestQueueTest, ThePauseDoublesWithEachFailureAndASuccessResetsIt) {
  _server.HangUp();
  // The hang-up and the first six answers are seven failures in a row. The 200 accepts the first
  // record, and the last 500 refuses the second once.
  for (const int status : {500, 404, 503, 500, 500, 500, 200, 500}) _server.Answer(status);
  LaunchWithQueue(_server.Url());
  ReportUserId("user-1");
  VaskelManager::StartABtestLevel(kLevel);
  VaskelManager::EndABtestLevel(kLevel, {});

  // Doubling would give 64 after 32, but the pause stops growing at 60.
  for (const int seconds : {2, 4, 8, 16, 32, 60, 60}) EXPECT_EQ(PauseBeforeNextRequest().count(), seconds);
  ASSERT_TRUE(Eventually([&] {
    _engine->RunFrame(0s);
    // After the success the second record goes out with no pause: eight requests for the first
    // record, and this is the ninth.
    return _ports.Http.Requests.size() == 9;
  }));
  EXPECT_EQ(PauseBeforeNextRequest().count(), 2);
  ASSERT_TRUE(Drains());
  EXPECT_EQ(_server.Requests().size(), 10U);
}

TEST_F(AbTestQueueTest, NothingIsSentWithoutAnAddressOrWithAnUnsafeId) {
  LaunchWithQueue(_server.Url());
  VaskelManager::StartABtestLevel(kLevel);
  // The id travels in a header, where a line break would begin another header, so such an id must
  // not be used whether reported or, as below, saved.
  ReportUserId("user\r\nX-Admin: 1");

  _ports.Settings.Set("_vaskelremoteconfig", R"({"userId": "a\nb", "datas": ["0/1/1/1"]})");
  LaunchWithQueue(_server.Url());

  LaunchWithQueue("");
  // This id is acceptable and a record is waiting, so the empty address alone holds the queue
  // back.
  ReportUserId("user-1");
  EXPECT_TRUE(_ports.Http.Requests.empty());
}

TEST_F(AbTestQueueTest, ADamagedSavedQueueStartsEmpty) {
  // Cut-off text, the wrong outer type, a record that is no string, and one whose & would add a
  // field to the request.
  for (const char* damaged : {"{", "[]", R"({"datas": [1]})", R"({"datas": ["0&admin=1"]})"}) {
    _ports.Settings.Set("_vaskelremoteconfig", damaged);
    // Without an address the new record stays in the queue, where its saved form can be read.
    LaunchWithQueue("");
    VaskelManager::StartABtestLevel(kLevel);
    EXPECT_THAT(Saved(), HasSubstr(R"("datas":["0/12/3/2"])")) << damaged;
  }
}

}  // namespace
}  // namespace Vaskel
