#include "platform/async/Scheduler.h"

#include <utility>

namespace platform {

Scheduler::~Scheduler() {
    for (const auto& job : std::exchange(_jobs, {})) job->Retire();
}

void Scheduler::Update() {
    for (size_t index = 0, count = _jobs.size(); index < count; ++index) _jobs[index]->Poll();

    // Taken off the list before they are freed: a coroutine's locals may start new jobs as they go.
    std::vector<std::shared_ptr<Job>> ended;
    for (auto& job : _jobs) {
        if (job->Status() != TaskStatus::Running) ended.push_back(std::move(job));
    }
    std::erase(_jobs, nullptr);
    for (const auto& job : ended) job->Retire();
}

}
