// The lifetime of one flow, such as an attempt at a level. Nothing that belongs to it runs once it is gone.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/task/task.h"

namespace Vaskel {

class FlowScope : public Object {
 public:
  ~FlowScope() override {
    for (auto& cancel : _cancels) cancel();
  }

  // For a task that belongs to something else, such as a method of a service: it ends with this scope too.
  template <class T>
  Task<T> Own(Task<T> task) {
    _cancels.emplace_back([task]() mutable { task.Cancel(); });
    return task;
  }

  // Stands for a flow that isn't running.
  static const Object& Ended() {
    struct EndedScope : Object {
      EndedScope() { Expire(); }
    };
    static const EndedScope kEnded;
    return kEnded;
  }

 private:
  std::vector<std::function<void()>> _cancels;
};

}  // namespace Vaskel
