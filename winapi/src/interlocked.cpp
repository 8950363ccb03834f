// The GCC atomic builtins take volatile pointers directly (std::atomic_ref
// does not); signed overflow wraps, as it does on Windows.
#include "winapi/kernel.h"

namespace {

// Returns the value after the addition, while FetchAdd returns the one before it: adding 5 to 10
// gives 15 here and 10 there.
template <typename T>
T AddFetch(volatile T* addend, T value) {
    return __atomic_add_fetch(addend, value, __ATOMIC_SEQ_CST);
}

template <typename T>
T FetchAdd(volatile T* addend, T value) {
    return __atomic_fetch_add(addend, value, __ATOMIC_SEQ_CST);
}

template <typename T>
T Exchange(volatile T* target, T value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

template <typename T>
T CompareExchange(volatile T* destination, T exchange, T comparand) {
    // The `false` asks for the strong form. The weak one may fail although the values match, and
    // the caller, seeing its comparand returned, would believe that the exchange took place.
    __atomic_compare_exchange_n(destination, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    // Either way this is the value held before the call. With comparand 5 and exchange 9, a
    // destination of 5 becomes 9 and 5 is returned; a destination of 7 stays and 7 is returned.
    return comparand;  // on failure the builtin stored the value it found
}

}  // namespace

LONG InterlockedIncrement(volatile LONG* addend) { return AddFetch<LONG>(addend, 1); }
// The new value is returned, so the caller that takes a count from 1 to 0 sees 0.
LONG InterlockedDecrement(volatile LONG* addend) { return AddFetch<LONG>(addend, -1); }
LONG InterlockedExchange(volatile LONG* target, LONG value) { return Exchange(target, value); }
LONG InterlockedExchangeAdd(volatile LONG* addend, LONG value) { return FetchAdd(addend, value); }
LONG InterlockedCompareExchange(volatile LONG* destination, LONG exchange, LONG comparand) {
    return CompareExchange(destination, exchange, comparand);
}

// The type is named because the literal 1 is an int and would conflict with LONG64 in deduction.
LONG64 InterlockedIncrement64(volatile LONG64* addend) { return AddFetch<LONG64>(addend, 1); }
LONG64 InterlockedDecrement64(volatile LONG64* addend) { return AddFetch<LONG64>(addend, -1); }
LONG64 InterlockedExchange64(volatile LONG64* target, LONG64 value) { return Exchange(target, value); }
LONG64 InterlockedExchangeAdd64(volatile LONG64* addend, LONG64 value) { return FetchAdd(addend, value); }
LONG64 InterlockedCompareExchange64(volatile LONG64* destination, LONG64 exchange, LONG64 comparand) {
    return CompareExchange(destination, exchange, comparand);
}
