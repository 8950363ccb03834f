// The system's message texts.
#include "winapi/format_message.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "last_error_result.h"
#include "text/wide_text.h"
#include "winapi/crypt.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Looks up the text of a system error code in a table built at compile time and hands it out in
// the caller's buffer or in a block from LocalAlloc. FormatMessageW checks the flags, then the
// language, then the code, and each of these checks fails with its own error. SystemErrorText goes
// through the same function in its allocating mode, strips the line end and returns UTF-8.
struct SystemMessage {
    DWORD code;
    std::u16string_view text;
};

constexpr SystemMessage kSystemMessages[] = {
#define SYSTEM_MESSAGE(code, name, text) {code, text},
#include "messages/system_messages.def"
};

constexpr DWORD kEnglishUnitedStates = 0x0409;
constexpr DWORD kWin32FacilityMask = 0xFFFF0000;
constexpr DWORD kWin32FacilityFailure = 0x80070000;

bool IsEnglish(DWORD languageId) {
    return languageId == LANG_NEUTRAL || languageId == LANG_USER_DEFAULT || languageId == LANG_SYSTEM_DEFAULT ||
           languageId == kEnglishUnitedStates;
}

std::optional<std::u16string> SystemText(DWORD code) {
    // A failure HRESULT of the Win32 facility is reduced to the code in its low 16 bits:
    // 0x80070005 becomes 5.
    if ((code & kWin32FacilityMask) == kWin32FacilityFailure) code &= ~kWin32FacilityMask;
    const auto* found = std::find_if(std::begin(kSystemMessages), std::end(kSystemMessages),
                                     [&](const SystemMessage& message) { return message.code == code; });
    if (found == std::end(kSystemMessages)) return std::nullopt;
    return std::u16string(found->text) + u"\r\n";
}

DWORD AllocateText(const std::u16string& text, LPWSTR* out, DWORD size) {
    // Here size is a minimum and not a cap: the text and its terminator get their room even when
    // size is 0.
    const std::size_t units = std::max<std::size_t>(text.size() + 1, size);
    auto* block = static_cast<LPWSTR>(LocalAlloc(LMEM_ZEROINIT, units * sizeof(char16_t)));
    if (block == nullptr) return 0;
    // The terminator is not copied, as LMEM_ZEROINIT has already zeroed the units after the text.
    std::memcpy(block, text.data(), text.size() * sizeof(char16_t));
    *out = block;
    return static_cast<DWORD>(text.size());
}

}  // namespace

DWORD FormatMessageW(DWORD flags, LPCVOID, DWORD messageId, DWORD languageId, LPWSTR buffer, DWORD size, void*) {
    const bool allocate = (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0;
    // Of these three sources the system one must be named, and named alone.
    if ((flags & (FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE)) !=
            FORMAT_MESSAGE_FROM_SYSTEM ||
        buffer == nullptr) {
        return FailWith<DWORD>(ERROR_INVALID_PARAMETER, 0);
    }
    // In this mode buffer is really the address of a pointer. It is cleared before the checks that
    // can still fail, so that the caller then finds null there.
    if (allocate) *reinterpret_cast<LPWSTR*>(buffer) = nullptr;
    if (!IsEnglish(languageId)) return FailWith<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND, 0);
    const std::optional<std::u16string> text = SystemText(messageId);
    if (!text) return FailWith<DWORD>(ERROR_MR_MID_NOT_FOUND, 0);
    if (allocate) return AllocateText(*text, reinterpret_cast<LPWSTR*>(buffer), size);
    const DWORD copied = CopyTextOut(*text, buffer, size);
    return copied < size ? copied : FailWith<DWORD>(ERROR_INSUFFICIENT_BUFFER, 0);
}

namespace winapi {

std::string SystemErrorText(DWORD code) {
    char16_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                       nullptr, code, LANG_USER_DEFAULT, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::u16string_view wide = length > 0 ? std::u16string_view(text, length) : std::u16string_view();
    while (!wide.empty() && (wide.back() == u'\n' || wide.back() == u'\r')) wide.remove_suffix(1);
    // The conversion reads from the block that wide looks into, so it has to come before
    // LocalFree.
    std::string narrow = Utf8FromWide(wide).value_or(std::string());
    if (text != nullptr) LocalFree(text);
    return narrow;
}

}  // namespace winapi
