// Owns the frames of all tasks and resumes those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/task/task.h"

namespace pluck {

class Scheduler {
 public:
  using TaskPointer = std::shared_ptr<detail::TaskState>;

  void Adopt(TaskPointer task) { _tasks.push_back(std::move(task)); }
  void Enqueue(TaskPointer task, Wait& wait);

  // These four are for the frame loop: no task may be running when they are called.
  void ResumeWaiting();
  void ResumeAtEndOfFrame();
  // Frees the tasks that were cancelled or lost their owner, and reports the errors that nobody awaited.
  void Sweep();
  // Frees every task without resuming any.
  void AbandonAll();

  std::size_t LiveTasks() const;

 private:
  struct Waiting {
    TaskPointer Task;
    pluck::Wait* Wait;  // Lies in the task's frame.
    std::int64_t FirstFrame;
  };

  static void Resume(std::vector<Waiting>& list);

  std::vector<TaskPointer> _tasks;
  std::vector<Waiting> _waiting;
  std::vector<Waiting> _endOfFrame;
};

}  // namespace pluck
