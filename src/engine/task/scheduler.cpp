#include "engine/task/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace pluck {

void Scheduler::Enqueue(TaskPointer task, Wait& wait) {
  if (wait._kind == Wait::Kind::EndOfFrame) {
    _endOfFrame.push_back({std::move(task), &wait, Time::Frame()});
  } else {
    _waiting.push_back({std::move(task), &wait, Time::Frame() + 1});
  }
}

void Scheduler::ResumeWaiting() {
  Resume(_waiting);
}

void Scheduler::ResumeAtEndOfFrame() {
  Resume(_endOfFrame);
}

// Resumed tasks append to the list, so it is walked by index and only as far as it reached at first.
void Scheduler::Resume(std::vector<Waiting>& list) {
  const std::int64_t frame = Time::Frame();
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (!list[i].Task->MayRun() || list[i].FirstFrame > frame || !list[i].Wait->Advance()) continue;
    const TaskPointer task = std::move(list[i].Task);
    task->Frame.resume();
  }
  std::erase_if(list, [](const Waiting& entry) { return !entry.Task || !entry.Task->MayRun(); });
}

void Scheduler::Sweep() {
  // By index: an awaiter that is resumed here may start tasks.
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    if (_tasks[i]->Frame && !_tasks[i]->MayRun()) TaskPointer(_tasks[i])->Finish();
  }
  std::erase_if(_tasks, [](const TaskPointer& task) {
    if (task->Frame) return false;
    if (task->Error && !task->Observed) Log::Fault(task->Error);
    return true;
  });
}

void Scheduler::AbandonAll() {
  while (!_tasks.empty()) {
    for (const TaskPointer& task : _tasks) task->CancelAsked = true;
    Sweep();
  }
  _waiting.clear();
  _endOfFrame.clear();
}

std::size_t Scheduler::LiveTasks() const {
  return static_cast<std::size_t>(std::ranges::count_if(_tasks, &detail::TaskState::MayRun));
}

}  // namespace pluck
