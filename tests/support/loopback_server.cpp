/*
 * Answers HTTP requests from a script. The test's thread queues replies, while the server's own
 * thread takes one connection at a time, reads the head of its request, records it and sends the
 * next reply. The queue and the record are shared under _mutex, and _stopping ends the thread's
 * loops.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace pluck {
namespace {

std::string Response(int status, const std::string& body, const std::string& headers) {
  // The extra headers stand right before the blank line, so they must bring their own line ends;
  // with none, the blank line follows at once.
  return fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                     body.size(), headers, body);
}

bool IsReadable(int socket) {
  constexpr int kPatienceMs = 5;
  pollfd watched{.fd = socket, .events = POLLIN};
  // A short wait instead of a blocking one lets the loops in Serve look at _stopping every few
  // milliseconds.
  return poll(&watched, 1, kPatienceMs) > 0;
}

}  // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at zero, which has the system pick a free one; getsockname then writes it
  // back into this address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
      getsockname(_listener, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "The loopback server cannot listen");
  }
  _port = ntohs(address.sin_port);
  // Started last, when the listener is ready and the members that Serve uses are built.
  _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  _stopping = true;
  // The thread may still be polling the listener, so it has to end before the socket is closed.
  _thread.join();
  close(_listener);
}

std::string LoopbackServer::Url() const {
  return fmt::format("http://127.0.0.1:{}", _port);
}

void LoopbackServer::Answer(int status, const std::string& body, const std::string& headers) {
  Script({Response(status, body, headers)});
}

void LoopbackServer::HangUp() {
  // With no bytes to send and nothing kept open, Serve just closes the connection.
  Script({});
}

void LoopbackServer::StaySilent() {
  Script({.KeepsOpen = true});
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

void LoopbackServer::Script(Reply reply) {
  const std::scoped_lock lock(_mutex);
  _script.push_back(std::move(reply));
}

LoopbackServer::Reply LoopbackServer::Take(std::string request) {
  const std::scoped_lock lock(_mutex);
  // Recorded before the reply is sent, so a client that has its answer finds its request in the
  // record.
  _requests.push_back(std::move(request));
  if (_script.empty()) return {Response(200, "", "")};
  Reply reply = std::move(_script.front());
  _script.pop_front();
  return reply;
}

void LoopbackServer::Serve() {
  std::vector<int> keptOpen;
  while (!_stopping) {
    if (!IsReadable(_listener)) continue;
    const int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;

    std::string request;
    // The head may come in pieces, which pile up until the blank line that ends it. A body is not
    // waited for.
    while (!_stopping && request.find("\r\n\r\n") == std::string::npos) {
      if (!IsReadable(client)) continue;
      std::array<char, 4096> buffer{};
      const ssize_t count = read(client, buffer.data(), buffer.size());
      // The client hung up or reading failed. What came so far is still recorded, and uses up a
      // reply.
      if (count <= 0) break;
      request.append(buffer.data(), static_cast<std::size_t>(count));
    }

    const Reply reply = Take(std::move(request));
    // Without MSG_NOSIGNAL, a client that has already gone could end the whole test program with
    // SIGPIPE.
    send(client, reply.Bytes.data(), reply.Bytes.size(), MSG_NOSIGNAL);
    if (reply.KeepsOpen) {
      // Closed only once the server stops, so that the client meets silence and not the end of the
      // connection.
      keptOpen.push_back(client);
    } else {
      close(client);
    }
  }
  for (const int client : keptOpen) close(client);
}

}  // namespace pluck
