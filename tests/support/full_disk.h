// While it lives, no file can grow: to the process, the disk is full.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace pluck {

class FullDisk {
 public:
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _limit{};
  sighandler_t _handler;
};

}  // namespace pluck
