/*
 * Converts texts through the Win32 conversion functions and copies results into callers' buffers.
 * Both conversions run through ConvertKeepingLastError, which calls the given function once for
 * the size and once for the content. CopyTextOut stands apart and follows the Win32 convention for
 * returned lengths.
 */
#include "text/wide_text.h"

#include <algorithm>
#include <climits>

#include "winapi/kernel.h"
#include "winapi/nls.h"

namespace winapi {

namespace {

// Runs one conversion and puts the thread's last error back afterwards.
template <class Out, class Convert>
std::optional<Out> ConvertKeepingLastError(std::size_t inputLength, Convert convert) {
    // The Win32 conversions treat a length of 0 as an error, so the empty text is answered here.
    if (inputLength == 0) return Out{};
    // The conversion functions take lengths as int.
    if (inputLength > INT_MAX) return std::nullopt;
    const DWORD savedError = GetLastError();
    const int needed = convert(nullptr, 0);
    std::optional<Out> result;
    if (needed > 0) {
        Out out(static_cast<std::size_t>(needed), typename Out::value_type{});
        if (convert(out.data(), needed) == needed) result = std::move(out);
    }
    // Reached on success and failure alike, so the conversion's own error does not show.
    SetLastError(savedError);
    return result;
}

}  // namespace

std::u16string_view WideView(LPCWSTR text) {
    // Building a view from a null pointer is undefined, hence the test.
    return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

std::optional<std::string> Utf8FromWide(std::u16string_view text) {
    return ConvertKeepingLastError<std::string>(text.size(), [&](char* out, int capacity) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, capacity, nullptr,
                                   nullptr);
    });
}

std::optional<std::u16string> WideFromUtf8(std::string_view text) {
    return ConvertKeepingLastError<std::u16string>(text.size(), [&](char16_t* out, int capacity) {
        return MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, capacity);
    });
}

DWORD CopyTextOut(std::u16string_view text, LPWSTR buffer, DWORD capacity) {
    const std::size_t needed = text.size() + 1;
    // "abc" needs 4: capacity 4 writes it and returns 3, capacity 3 returns 4. A result below the
    // capacity therefore means success.
    if (buffer == nullptr || needed > capacity) {
        return static_cast<DWORD>(std::min<std::size_t>(needed, UINT32_MAX));
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = u'\0';
    return static_cast<DWORD>(text.size());
}

}  // namespace winapi
