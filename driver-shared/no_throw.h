// Nothing thrown inside a module crosses into its caller (an allocation or
// length failure, say): the calls of the plug-ins' interfaces and of the
// user-interface library's exports end in their failure answer instead.
#pragma once

#include <utility>

namespace driver_shared {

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

}  // namespace driver_shared
