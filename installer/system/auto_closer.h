// Closers that release a handle on every way out of a function: one heap
// object per handle (an INF file, a file queue, a queue-callback context,
// a growing text buffer), released through DeleteCloser.
#pragma once

#include <utility>

namespace installer {

// The value and the value that stands for none.
template <class T>
class AutoCloser {
public:
    virtual ~AutoCloser() = default;
    AutoCloser(const AutoCloser&) = delete;
    AutoCloser& operator=(const AutoCloser&) = delete;

    T Value() const { return value_; }

protected:
    AutoCloser(T value, T invalid) : value_(value), invalid_(invalid) {}

    T value_;
    T invalid_;
};

// Calls the close function with the value when it goes, unless the value
// is the invalid one. `Close` is a plain function pointer; its result, if
// it has one, is not looked at.
template <class T, class Close>
class AutoCloserFn : public AutoCloser<T> {
public:
    AutoCloserFn(T value, T invalid, Close close) : AutoCloser<T>(value, invalid), close_(close) {}
    ~AutoCloserFn() override {
        if (this->value_ != this->invalid_) close_(this->value_);
    }

private:
    Close close_;
};

// Deletes the closer (closing its value) and clears the caller's pointer.
template <class T>
void DeleteCloser(AutoCloser<T>*& closer) {
    delete std::exchange(closer, nullptr);
}

}  // namespace installer
