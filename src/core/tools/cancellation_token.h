// A flag that makes the later waits of a flow end at once.
#pragma once

#include "core/namespaces.h"
#include "engine/task/task.h"

namespace Vaskel::inline Tools {

// Copies share the flag, so a token is passed by value.
class CancellationToken {
 public:
  bool IsCanceled() const { return *_canceled; }
  void Cancel() { *_canceled = true; }
  // A Cancel during the wait doesn't shorten it.
  Wait WaitIfNotCanceled(Seconds time) const { return Delay(IsCanceled() ? 0s : time); }

 private:
  std::shared_ptr<bool> _canceled = std::make_shared<bool>(false);
};

}  // namespace Vaskel::inline Tools
