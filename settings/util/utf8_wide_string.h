// One text held both as UTF-8 and as UTF-16, and the two conversions between
// them over the system's text conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace settings {

// Converts a terminated UTF-8 text, terminator included, into `destination`
// of `capacity` UTF-16 units. Returns the units written; with a null
// destination and a capacity of 0, the units needed. Returns 0 for a null
// source, when only one of destination and capacity is given, or when the
// text cannot be converted. Capacities above 2147483647 count as 2147483647.
int Utf8ToWide(char16_t* destination, const char* source, std::uint64_t capacity);

// The mirror of Utf8ToWide, from terminated UTF-16 to UTF-8 bytes.
int WideToUtf8(char* destination, const char16_t* source, std::uint64_t capacity);

// The same over the first `length` units of a text that need not be
// terminated: a NUL among them is converted like any other unit, and no
// terminator is added. A length of 0 or above 2147483647 gives 0.
int Utf8ToWide(char16_t* destination, const char* source, std::size_t length, std::uint64_t capacity);
int WideToUtf8(char* destination, const char16_t* source, std::size_t length, std::uint64_t capacity);

// Either both copies are set, terminated, or both are null. Movable, not
// copyable.
class Utf8WideString {
public:
    Utf8WideString() = default;

    const char* Utf8() const { return utf8_.get(); }
    const char16_t* Wide() const { return wide_.get(); }

    void Clear();
    // Replace the text; a null source, or one that cannot be converted,
    // leaves the holder empty. The source may be the holder's own copy.
    void AssignUtf8(const char* source);
    void AssignWide(const char16_t* source);

private:
    std::unique_ptr<char[]> utf8_;
    std::unique_ptr<char16_t[]> wide_;
};

}  // namespace settings
