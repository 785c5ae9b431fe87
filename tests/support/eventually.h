// Waiting, in real time, for something outside the test's thread.
#pragma once

#include <chrono>
#include <thread>

namespace pluck {

// Tries `holds` until it is true. False when the patience runs out first.
template <class Condition>
bool Eventually(Condition holds, std::chrono::seconds patience = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace pluck
