/*
 * Runs web requests on one curl multi handle: Get adds a Transfer to the session's list, and Poll
 * moves the transfers along, marks those that ended and then calls their callbacks. A request that
 * can't be started takes the same path, so its callback also runs from Poll and not from inside
 * Get. Nothing is sent, received or answered between calls of Poll, so it has to be called again
 * and again.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>

#include "engine/base/log.h"

namespace pluck {
namespace {

// The game only ever asks for a few lines of JSON.
constexpr std::size_t kLargestBody = 1 << 20;

bool HasControlCharacter(std::string_view text) {
  // The parameter is unsigned because iscntrl is undefined for a negative char, which a byte of
  // UTF-8 text can be.
  return std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

// A line break would let a value add headers, or a whole request, of its own.
bool IsSafeHeader(const std::pair<std::string, std::string>& header) {
  // This also keeps colons and semicolons out of names, which Start relies on when it puts a
  // header together for curl.
  const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
  return !header.first.empty() && std::ranges::all_of(header.first, isNamePart) &&
         !HasControlCharacter(header.second);
}

// Owns one request from its start to its answer. It must stay at one address, because curl writes
// to _response.Body through a pointer; the list that holds it moves nodes without moving what is
// in them.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, std::function<void(HttpResponse)> done)
      : _multi(multi), _done(std::move(done)) {
    if (HasControlCharacter(request.Url) || !std::ranges::all_of(request.Headers, IsSafeHeader)) {
      Fail("The address or a header holds a forbidden character");
    } else if (!Start(request)) {
      Fail("The request could not be started");
    }
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle has to leave the multi handle before it is cleaned up. The headers go last, since
    // curl uses the list without copying it. Both may still be null here, which the cleanup calls
    // accept.
    if (_easy) curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  bool Uses(const CURL* easy) const { return easy == _easy; }
  bool IsOver() const { return _over; }
  // Moves the response out, so it may be called only once.
  void Answer() { _done(std::move(_response)); }

  void End(CURLcode result) {
    // Only a failed transfer counts as an error here. A server's 404 is a finished one, and
    // arrives with its status and its body.
    if (result != CURLE_OK) {
      // Not curl's longer message, which quotes the address.
      Fail(curl_easy_strerror(result));
      return;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response.Status = static_cast<int>(status);
    _over = true;
  }

 private:
  bool Start(const HttpRequest& request) {
    _easy = curl_easy_init();
    if (!_easy) return false;
    for (const auto& [name, value] : request.Headers) {
      // To curl, "name:" means leaving a header out, and "name;" sending it empty.
      _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // To curl a timeout of 0 means none at all, so part of a millisecond is rounded up, 0.2 to 1,
    // and zero or less becomes 1 too.
    const long timeout = std::max(1L, std::chrono::ceil<std::chrono::milliseconds>(request.Timeout).count());
    // The value goes through curl's variadic call unconverted, so it must have the very type the
    // option expects; hence 1L and not 1.
    const auto set = [&](CURLoption option, auto value) {
      return curl_easy_setopt(_easy, option, value) == CURLE_OK;
    };
    // QUICK_EXIT keeps a request that timed out from waiting for the thread that looks its host up.
    return set(CURLOPT_URL, request.Url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
           set(CURLOPT_DEFAULT_PROTOCOL, "https") && set(CURLOPT_HTTPHEADER, _headers) &&
           set(CURLOPT_TIMEOUT_MS, timeout) && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) &&
           set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, &_response.Body) &&
           curl_multi_add_handle(_multi, _easy) == CURLM_OK;
  }

  // Replaces the whole response, so a body that had partly arrived is dropped.
  void Fail(std::string reason) {
    _response = {.Error = std::move(reason)};
    _over = true;
  }

  static std::size_t Receive(const char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Any result but size makes curl end the transfer, which then reaches End as a failure. The
    // limit itself is allowed: with 1048000 bytes held, 576 more fit and 577 don't.
    if (body.size() + size > kLargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
  }

  CURLM* _multi;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  std::function<void(HttpResponse)> _done;
  HttpResponse _response;
  bool _over = false;
};

}  // namespace

struct CurlHttpClient::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Multi = curl_multi_init();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    // Each transfer takes itself off Multi as it is destroyed, so the list is emptied while Multi
    // still exists.
    Transfers.clear();
    curl_multi_cleanup(Multi);
    curl_global_cleanup();
  }

  CURLM* Multi = nullptr;
  std::list<Transfer> Transfers;
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Get(HttpRequest request, std::function<void(HttpResponse)> done) {
  if (!_session) _session = std::make_unique<Session>();
  // The request need not outlive this call, since curl copies the address and each header line.
  _session->Transfers.emplace_back(_session->Multi, request, std::move(done));
}

void CurlHttpClient::Poll() {
  if (!_session || _session->Transfers.empty()) return;
  std::list<Transfer>& transfers = _session->Transfers;

  int count = 0;
  curl_multi_perform(_session->Multi, &count);
  // Results are only noted in this loop. Removing a handle from the multi handle here could
  // invalidate the message being read.
  while (const CURLMsg* message = curl_multi_info_read(_session->Multi, &count)) {
    for (Transfer& transfer : transfers) {
      if (message->msg == CURLMSG_DONE && transfer.Uses(message->easy_handle))
        transfer.End(message->data.result);
    }
  }

  // Taken out first, since an answer may lead to another request.
  std::list<Transfer> over;
  for (auto next = transfers.begin(); next != transfers.end();) {
    // The iterator moves on before the splice, after which the node belongs to the other list.
    const auto transfer = next++;
    if (transfer->IsOver()) over.splice(over.end(), transfers, transfer);
  }
  for (Transfer& transfer : over) RunGuarded([&] { transfer.Answer(); });
}

}  // namespace pluck
