#pragma once

#include <ctime>

namespace bench {

/// Measures the calling thread's processor time, which other programs on the machine do not lengthen.
class Stopwatch {
public:
    double Milliseconds() const { return Now() - _start; }

private:
    static double Now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    double _start = Now();
};

}
