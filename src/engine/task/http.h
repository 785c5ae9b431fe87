// Web requests as tasks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ports/http_client.h"
#include "engine/task/task.h"

namespace pluck {

Task<HttpResponse> HttpGet(HttpRequest request);

// Percent-encodes a value for a query string.
std::string UrlEncode(std::string_view text);
// The address of a file on this machine, for the browser: "file:///a%20b/page.html".
std::string FileUrl(const std::filesystem::path& file);

}  // namespace pluck
