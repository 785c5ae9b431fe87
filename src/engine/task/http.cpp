/*
 * Turns a GET with a callback into a task, and writes text and file paths in the form that URLs
 * need. The callback only stores the answer, which the waiting task looks for once a frame.
 */
#include "engine/task/http.h"

#include <fmt/format.h>

#include "engine/ports/ports.h"

namespace pluck {

Task<HttpResponse> HttpGet(HttpRequest request) {
  // Shared, because the answer may come after the engine has gone.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Ports::Current().Http.Get(std::move(request),
                            [answer](HttpResponse response) { *answer = std::move(response); });
  co_await WaitUntil([answer] { return answer->has_value(); });
  co_return std::move(**answer);
}

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Without the cast a byte above 127 could count as negative. In UTF-8, é becomes %C3%A9.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const std::filesystem::path& part :
       std::filesystem::absolute(file).lexically_normal().relative_path()) {
    // Encoded part by part, since encoding the whole path would turn its slashes into %2F.
    url.append("/").append(UrlEncode(part.string()));
  }
  return url;
}

}  // namespace pluck
