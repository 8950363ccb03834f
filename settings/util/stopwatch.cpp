#include "settings/util/stopwatch.h"

#include "winapi/kernel.h"

namespace settings {

Stopwatch::Stopwatch() {
    LARGE_INTEGER frequency{};
    if (QueryPerformanceFrequency(&frequency)) frequency_ = frequency.QuadPart;
}

std::int64_t Stopwatch::CounterNow() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

void Stopwatch::Start() {
    running_ = true;
    startCount_ = CounterNow();
}

// A Stop without a running interval adds nothing: there is no start to
// measure from.
void Stopwatch::Stop() {
    if (!running_) return;
    accumulated_ += CounterNow() - startCount_;
    running_ = false;
}

std::uint64_t Stopwatch::ElapsedMilliseconds() const {
    if (frequency_ <= 0) return 0;
    const std::int64_t ticks = running_ ? accumulated_ + CounterNow() - startCount_ : accumulated_;
    return static_cast<std::uint64_t>(ticks * 1000 / frequency_);
}

}  // namespace settings
