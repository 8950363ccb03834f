// Nothing thrown inside the plug-in crosses into the driver: the driver's
// calls end in the failure answer of their interface instead.
#pragma once

#include <utility>

namespace ostrak {

template <class Result, class Work>
Result OrOnFailure(Result failure, Work&& work) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        return failure;
    }
}

// For steps whose failure leaves things as they were.
template <class Work>
void BestEffort(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
    }
}

}  // namespace ostrak
