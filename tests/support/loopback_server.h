// A scripted HTTP server on 127.0.0.1, on a thread of its own.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pluck {

//   LoopbackServer server;
//   server.Answer(500);
//   server.Answer(200, R"({"countryCode": "PT"})");
//   _ports.Http.Real = std::make_unique<CurlHttpClient>();
//   ... server.Url() + "/results" ...
//   ASSERT_TRUE(Eventually([&] { RunFrames(1); return server.Requests().size() == 2; }));
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:PORT", without a slash at the end.
  std::string Url() const;

  // Each of these scripts what the next request gets. Once the script has run out, requests get an empty 200.
  // `headers` are whole lines, each with its "\r\n".
  void Answer(int status, const std::string& body = {}, const std::string& headers = {});
  void HangUp();
  void StaySilent();

  // The head of each request so far, as it came: "GET /results?s=1 HTTP/1.1\r\nHost: ...".
  std::vector<std::string> Requests() const;

 private:
  struct Reply {
    std::string Bytes;
    bool KeepsOpen = false;
  };

  void Script(Reply reply);
  void Serve();
  Reply Take(std::string request);

  int _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::deque<Reply> _script;
  std::vector<std::string> _requests;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace pluck
