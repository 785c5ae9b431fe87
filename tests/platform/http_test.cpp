/*
 * Runs the curl client against a server on the loopback interface and checks what is sent, what
 * comes back and what is refused. Get only starts a request, and the answer arrives in a later
 * Poll. The server's replies are queued beforehand and used up in order.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/http/curl_http_client.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace pluck {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpTest : public testing::Test {
 protected:
  // The answer must not come from within Get, so it is checked for before the first poll. If none
  // ever comes, the test fails but goes on with an empty response.
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    _client.Get(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_FALSE(answer) << "An answer must wait for a poll";
    EXPECT_TRUE(Eventually([&] {
      _client.Poll();
      return answer.has_value();
    }));
    return answer.value_or(HttpResponse{});
  }

  LoopbackServer _server;
  CurlHttpClient _client;
};

TEST_F(HttpTest, SendsTheQueryAndHeadersAndReturnsStatusAndBody) {
  _server.Answer(200, "fine");
  _server.Answer(503, "busy");

  // The blank header must still go out. To libcurl, a name with a bare colon means that the header
  // is to be left out, so an empty value needs its special form.
  const HttpResponse good = Fetch({_server.Url() + "/results?s=1", {{"vaskel-id", "abc"}, {"blank", ""}}});
  EXPECT_TRUE(good.Succeeded());
  EXPECT_EQ(good.Body, "fine");
  EXPECT_THAT(_server.Requests().at(0),
              AllOf(testing::StartsWith("GET /results?s=1 "), HasSubstr("\r\nvaskel-id: abc\r\nblank:\r\n")));

  const HttpResponse bad = Fetch({_server.Url()});
  EXPECT_FALSE(bad.Succeeded());
  EXPECT_EQ(bad.Status, 503);
}

TEST_F(HttpTest, RefusesOtherProtocolsAndInjectedLinesWithoutSendingAnything) {
  // Only the host and port are kept, so the gopher address leads to the test's own server and an
  // attempt would appear among its requests.
  const std::string host = _server.Url().substr(std::string("http://").size());
  const std::vector<HttpRequest> requests = {
      {"file:///etc/passwd"},
      {"gopher://" + host + "/_hello"},
      {_server.Url() + "/a\r\nEvil: 1"},
      {_server.Url(), {{"id", "a\r\nEvil: 1"}}},
      {_server.Url(), {{"Evil: 1\r\nid", "a"}}},
      {""},
  };
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.Status, 0) << request.Url;
    EXPECT_EQ(response.Body, "");
    EXPECT_NE(response.Error, "");
  }
  EXPECT_THAT(_server.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, FailuresGiveAReasonThatDoesNotHoldTheAddress) {
  // One failure for each timeout below, in the same order: a dropped connection, a body of 2 MiB
  // that is over what the client accepts, and a silence that the 50 ms cut short.
  _server.HangUp();
  _server.Answer(200, std::string(2 << 20, 'x'));
  _server.StaySilent();
  for (const Seconds timeout : {Seconds(15s), Seconds(15s), Seconds(50ms)}) {
    const HttpResponse response = Fetch({_server.Url() + "/?key=secret", {}, timeout});
    EXPECT_EQ(response.Status, 0);
    EXPECT_EQ(response.Body, "");
    EXPECT_THAT(response.Error, AllOf(Not(""), Not(HasSubstr("secret")), Not(HasSubstr("127.0.0.1"))));
  }
}

TEST_F(HttpTest, DoesNotCarryHeadersAlongARedirect) {
  const LoopbackServer other;
  _server.Answer(302, "", "Location: " + other.Url() + "\r\n");
  // The redirect itself is the answer. Since it isn't followed, the header can't reach the other
  // server.
  EXPECT_EQ(Fetch({_server.Url(), {{"vaskel-id", "abc"}}}).Status, 302);
  EXPECT_THAT(other.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherThePollNorOtherRequests) {
  _server.StaySilent();
  // The callback fails the test whenever it runs, even while the client is being destroyed with
  // this request still open.
  _client.Get({_server.Url(), {}, 1h}, [](const HttpResponse&) { ADD_FAILURE() << "Nothing was answered"; });
  ASSERT_TRUE(Eventually([&] {
    _client.Poll();
    return _server.Requests().size() == 1;
  }));
  EXPECT_TRUE(Fetch({_server.Url()}).Succeeded());
}

}  // namespace
}  // namespace pluck
