// A millisecond stopwatch on the high-resolution counter that sums the
// intervals between Start and Stop.
#pragma once

#include <cstdint>

namespace settings {

class Stopwatch {
public:
    Stopwatch();

    // Starts an interval; earlier intervals stay summed.
    void Start();
    // Ends the running interval and adds it to the sum.
    void Stop();
    // The summed intervals, the running one included up to now.
    std::uint64_t ElapsedMilliseconds() const;

private:
    static std::int64_t CounterNow();

    std::int64_t frequency_ = 0;  // counter ticks per second
    std::int64_t startCount_ = 0;
    std::int64_t accumulated_ = 0;  // ticks of the finished intervals
    bool running_ = false;
};

}  // namespace settings
