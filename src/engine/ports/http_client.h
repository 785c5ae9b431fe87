// Web requests that never block a frame.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/time.h"

namespace pluck {

struct HttpRequest {
  std::string Url;
  std::vector<std::pair<std::string, std::string>> Headers;
  Seconds Timeout = 15s;
};

struct HttpResponse {
  // 0 when no answer came.
  int Status = 0;
  std::string Body;
  // Why no answer came. It never holds the address, which may carry a key.
  std::string Error;

  bool Succeeded() const { return Status >= 200 && Status < 300; }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // `done` is called from a later Poll. Game code awaits HttpGet (engine/task/http.h) instead.
  virtual void Get(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
  virtual void Poll() = 0;
};

}  // namespace pluck
