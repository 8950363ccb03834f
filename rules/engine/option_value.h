// The value holder of one change of one option: the value in the option's
// setter type (an index, a number in host order, or a pointer to a text or a
// block that stays the caller's) and whether it is unset.
#pragma once

namespace rules {

template <class T>
struct OptionValue {
    T value{};
    bool unset = true;
};

template <class T>
constexpr OptionValue<T> MakeOptionValue(T value) {
    return OptionValue<T>{value, false};
}

}  // namespace rules
