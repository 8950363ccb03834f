/*
 * Checks the lookup of system error texts by code and language, both into a buffer the function
 * allocates and into one the caller supplies. The first tests go through one helper that also
 * checks the allocation contract. The last test covers the narrow-string wrapper, which drops the
 * line end.
 */
#include "winapi/format_message.h"

#include <gtest/gtest.h>

#include <string>

#include "winapi/crypt.h"
#include "winapi/kernel.h"

namespace {

constexpr DWORD kSystemFlags =
    FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;

// The allocated text, or nothing with the last error.
std::u16string Allocated(DWORD code, DWORD language = LANG_USER_DEFAULT) {
    // Starts as a non-null marker, so the null check on failure proves that the function cleared
    // the pointer itself.
    LPWSTR text = reinterpret_cast<LPWSTR>(1);
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of a pointer
    // to fill, hence the cast. The returned length leaves out the terminator, and the caller
    // releases the text with LocalFree.
    const DWORD length =
        FormatMessageW(kSystemFlags, nullptr, code, language, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    if (length == 0) {
        EXPECT_EQ(text, nullptr);
        return {};
    }
    std::u16string result(text, length);
    EXPECT_EQ(text[length], u'\0');
    LocalFree(text);
    return result;
}

TEST(FormatMessage, DescribesWin32SetupAndWin32FacilityCodes) {
    // 0x80070005 is an HRESULT wrapping Win32 code 5 and gets that code's text. The %1 in the text
    // for 193 stays as it is because inserts are ignored.
    const struct {
        DWORD code;
        const char16_t* text;
    } cases[] = {
        {2, u"The system cannot find the file specified.\r\n"},
        {1797, u"The printer driver is unknown.\r\n"},
        {1802, u"The printer already exists.\r\n"},
        {0xE0000102, u"The required line was not found in the INF.\r\n"},
        {0x80070005, u"Access is denied.\r\n"},
        {193, u"%1 is not a valid Win32 application.\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Allocated(c.code), c.text) << std::hex << c.code;
    EXPECT_EQ(Allocated(1797, 0x0409), u"The printer driver is unknown.\r\n");
    EXPECT_EQ(Allocated(1797, LANG_NEUTRAL), u"The printer driver is unknown.\r\n");
}

TEST(FormatMessage, HasNoTextForCodesTheSystemCannotDescribe) {
    // 0xE0FF0102 shares its low 16 bits with the known 0xE0000102, so matching on those bits alone
    // would wrongly find a text.
    for (const DWORD code : {77777u, 0x20001234u, 0x80040154u, 0xE0FF0102u}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(Allocated(code), u"") << std::hex << code;
        EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
    }
    // Code 2 has a text, but not in this language, and the error tells that apart from an unknown
    // code.
    EXPECT_EQ(Allocated(2, 0x0407), u"");
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_LANG_NOT_FOUND);
}

TEST(FormatMessage, FillsAGivenBufferWhenTheTextFits) {
    char16_t buffer[64];
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    // 17 characters plus carriage return and line feed make 19; the terminator is not counted.
    EXPECT_EQ(FormatMessageW(flags, nullptr, 5, 0, buffer, 64, nullptr), 19u);
    EXPECT_EQ(std::u16string(buffer), u"Access is denied.\r\n");
    // A capacity of 19 holds the text but not its terminator; 20 would be needed.
    EXPECT_EQ(FormatMessageW(flags, nullptr, 5, 0, buffer, 19, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_STRING, u"text", 0, 0, buffer, 64, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SystemErrorText, GivesTheTextWithoutItsLineEndAndNothingForAnUnknownCode) {
    EXPECT_EQ(winapi::SystemErrorText(112), "There is not enough space on the disk.");
    EXPECT_EQ(winapi::SystemErrorText(0x80070005), "Access is denied.");
    EXPECT_EQ(winapi::SystemErrorText(1009), "The configuration registry database is corrupt.");
    EXPECT_EQ(winapi::SystemErrorText(77777), "");
}

}  // namespace
