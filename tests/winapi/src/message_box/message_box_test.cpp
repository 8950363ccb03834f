/*
 * Checks that a message box is handed to a replaceable presenter, whose return value becomes the
 * answer of MessageBoxW. The presenter is shared by the whole process, so each test keeps the
 * previous one and puts it back at the end.
 */
#include "winapi/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace {

TEST(MessageBox, AsksThePresenterAndAnswersItsButton) {
    // Holds owning strings because the presenter receives views, and the checks run after the
    // calls have returned.
    struct Shown {
        HWND owner;
        std::u16string text;
        std::u16string caption;
        UINT type;
    };
    std::vector<Shown> shown;
    const auto previous = winapi::SetMessageBoxPresenter(
        [&](HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) {
            shown.push_back({owner, std::u16string(text), std::u16string(caption), type});
            return IDCANCEL;
        });
    // An arbitrary value that is compared and not used as a window.
    HWND const owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(MessageBoxW(owner, u"Could not install printer(s).", u"Tolvane", MB_ICONERROR | MB_OKCANCEL), IDCANCEL);
    // Null text arrives as an empty string and a null caption as "Error".
    EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_OK), IDCANCEL);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].text, u"Could not install printer(s).");
    EXPECT_EQ(shown[0].caption, u"Tolvane");
    EXPECT_EQ(shown[0].type, MB_ICONERROR | MB_OKCANCEL);
    EXPECT_EQ(shown[1].text, u"");
    EXPECT_EQ(shown[1].caption, u"Error");
    // The lambda refers to the local list, so it must not stay installed once the test ends.
    winapi::SetMessageBoxPresenter(previous);
}

TEST(MessageBox, FailsWithoutAPresenter) {
    const auto previous = winapi::SetMessageBoxPresenter(nullptr);
    // 0 is no button's identifier, so a caller can tell this failure from an answer.
    EXPECT_EQ(MessageBoxW(nullptr, u"text", u"caption", MB_OK), 0);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    winapi::SetMessageBoxPresenter(previous);
}

}  // namespace
