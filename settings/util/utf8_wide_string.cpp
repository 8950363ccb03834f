#include "settings/util/utf8_wide_string.h"

#include <algorithm>
#include <limits>
#include <string>

#include "winapi/nls.h"

namespace settings {

namespace {

// Null destination with capacity 0 is a size query; a destination with a
// capacity converts; any other combination is refused as 0.
bool IsSizeQueryOrConversion(const void* destination, std::uint64_t capacity) {
    return (destination == nullptr) == (capacity == 0);
}

int ClampedCapacity(std::uint64_t capacity) {
    return static_cast<int>(std::min<std::uint64_t>(capacity, std::numeric_limits<int>::max()));
}

bool IsConvertibleLength(std::size_t length) {
    return length > 0 && length <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

template <class Unit>
std::unique_ptr<Unit[]> TerminatedCopy(const Unit* source) {
    const std::size_t units = std::char_traits<Unit>::length(source) + 1;
    auto copy = std::make_unique_for_overwrite<Unit[]>(units);
    std::copy_n(source, units, copy.get());
    return copy;
}

// The converted text in a new array sized by a first, measuring call; null
// for a null source or a failed conversion.
template <class To, class From>
std::unique_ptr<To[]> ConvertedCopy(const From* source, int (*convert)(To*, const From*, std::uint64_t)) {
    if (source == nullptr) return nullptr;
    const int units = convert(nullptr, source, 0);
    if (units < 1) return nullptr;
    auto copy = std::make_unique_for_overwrite<To[]>(static_cast<std::size_t>(units));
    if (convert(copy.get(), source, static_cast<std::uint64_t>(units)) != units) return nullptr;
    return copy;
}

}  // namespace

int Utf8ToWide(char16_t* destination, const char* source, std::uint64_t capacity) {
    if (source == nullptr || !IsSizeQueryOrConversion(destination, capacity)) return 0;
    return MultiByteToWideChar(CP_UTF8, 0, source, -1, destination, ClampedCapacity(capacity));
}

int WideToUtf8(char* destination, const char16_t* source, std::uint64_t capacity) {
    if (source == nullptr || !IsSizeQueryOrConversion(destination, capacity)) return 0;
    return WideCharToMultiByte(CP_UTF8, 0, source, -1, destination, ClampedCapacity(capacity), nullptr, nullptr);
}

int Utf8ToWide(char16_t* destination, const char* source, std::size_t length, std::uint64_t capacity) {
    if (source == nullptr || !IsConvertibleLength(length) || !IsSizeQueryOrConversion(destination, capacity)) {
        return 0;
    }
    return MultiByteToWideChar(CP_UTF8, 0, source, static_cast<int>(length), destination, ClampedCapacity(capacity));
}

int WideToUtf8(char* destination, const char16_t* source, std::size_t length, std::uint64_t capacity) {
    if (source == nullptr || !IsConvertibleLength(length) || !IsSizeQueryOrConversion(destination, capacity)) {
        return 0;
    }
    return WideCharToMultiByte(CP_UTF8, 0, source, static_cast<int>(length), destination, ClampedCapacity(capacity),
                               nullptr, nullptr);
}

void Utf8WideString::Clear() {
    utf8_.reset();
    wide_.reset();
}

// Both copies are built before the old ones are freed, so that a source that
// is this holder's own text stays readable throughout.
void Utf8WideString::AssignUtf8(const char* source) {
    auto wide = ConvertedCopy<char16_t>(source, Utf8ToWide);
    auto utf8 = wide != nullptr ? TerminatedCopy(source) : nullptr;
    Clear();
    if (wide == nullptr) return;
    utf8_ = std::move(utf8);
    wide_ = std::move(wide);
}

void Utf8WideString::AssignWide(const char16_t* source) {
    auto utf8 = ConvertedCopy<char>(source, WideToUtf8);
    auto wide = utf8 != nullptr ? TerminatedCopy(source) : nullptr;
    Clear();
    if (utf8 == nullptr) return;
    utf8_ = std::move(utf8);
    wide_ = std::move(wide);
}

}  // namespace settings
