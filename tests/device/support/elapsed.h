// Test support: milliseconds since construction on the steady clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace device_test {

class Elapsed {
public:
    std::int64_t Milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace device_test
