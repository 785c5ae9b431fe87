// Web requests through libcurl, moved along once a frame.
#pragma once

#include <memory>

#include "engine/ports/http_client.h"

namespace pluck {

// Speaks http and https only, checks certificates, and follows no redirect, which would hand the request's
// headers to another host.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  // Requests still under way are dropped unanswered.
  ~CurlHttpClient() override;

  void Get(HttpRequest request, std::function<void(HttpResponse)> done) override;
  void Poll() override;

 private:
  struct Session;
  // Made at the first request; most runs make none.
  std::unique_ptr<Session> _session;
};

}  // namespace pluck
