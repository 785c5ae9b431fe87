#include "platform/sdl/quit_signals.h"

#include <atomic>
#include <csignal>

namespace pluck::QuitSignals {
namespace {

// A signal may be handled on any of the process's threads.
std::atomic<bool> received = false;

}  // namespace

void Catch() {
  received = false;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { received = true; });
  // Writing to a closed pipe, or past a size limit, then fails like any other write.
  for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

void Release() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
}

bool Received() {
  return received;
}

}  // namespace pluck::QuitSignals
