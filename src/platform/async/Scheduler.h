#pragma once

#include <memory>
#include <vector>

#include "platform/async/Job.h"

namespace platform {

/// Keeps every routine and task, and once a frame resumes those whose wait is over, oldest first.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void Add(std::shared_ptr<Job> job) { _jobs.push_back(std::move(job)); }
    void Update();
    size_t JobCount() const { return _jobs.size(); }

private:
    std::vector<std::shared_ptr<Job>> _jobs;
};

}
