// Web requests as tasks.
#pragma once

#include <string>
#include <string_view>

#include "engine/ports/http_client.h"
#include "engine/task/task.h"

namespace pluck {

Task<HttpResponse> HttpGet(HttpRequest request);

// Percent-encodes a value for a query string.
std::string UrlEncode(std::string_view text);

}  // namespace pluck
