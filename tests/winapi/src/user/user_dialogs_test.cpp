/*
 * Creates dialogs from extended templates assembled in memory and checks their size, title,
 * messages and failures. TemplateImage writes the bytes, CreateDialogFromTemplate turns them into
 * a window, and DialogProc stores what it receives at WM_INITDIALOG in g_seen for the test to read
 * afterwards. That record is shared, so it has to be reset before a dialog is created whose values
 * matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "winapi/kernel.h"
#include "winapi/spooler.h"
#include "winapi/user.h"

namespace {

void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutText(std::vector<std::uint8_t>& bytes, const std::u16string& text) {
    for (char16_t unit : text) PutWord(bytes, unit);
    PutWord(bytes, 0);
}

// An extended template without controls.
std::vector<std::uint8_t> TemplateImage(DWORD style, short cx, short cy, WORD items = 0) {
    // The font fields are written whatever the style says, so callers pass DS_SETFONT to make the
    // style agree with the bytes.
    std::vector<std::uint8_t> bytes;
    PutWord(bytes, 1);
    PutWord(bytes, 0xFFFF);
    for (DWORD value : {DWORD{0}, DWORD{0}, style}) {
        PutWord(bytes, value & 0xFFFF);
        PutWord(bytes, value >> 16);
    }
    // Item count, x, y, width and height, one word each; the count is a mere claim, since no item
    // data follows.
    for (int value : {int(items), 0, 0, int(cx), int(cy)}) PutWord(bytes, static_cast<std::uint32_t>(value));
    PutWord(bytes, 0);  // no menu
    PutWord(bytes, 0);  // the dialog class
    PutText(bytes, u"Mirquon");
    PutWord(bytes, 9);
    PutWord(bytes, 400);
    // Italic flag and character set take one byte each, so the typeface still starts at an even
    // offset.
    bytes.push_back(0);
    bytes.push_back(1);
    PutText(bytes, u"MS Shell Dlg 2");
    return bytes;
}

struct Seen {
    LPARAM initParam = 0;
    void* widgetAtInit = nullptr;
};
Seen g_seen;

INT_PTR DialogProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        g_seen.initParam = lParam;
        g_seen.widgetAtInit = winapi::GetWindowNativeWidget(dialog);
        return TRUE;
    // TRUE says only that the message was handled; the value the sender gets back travels through
    // DWLP_MSGRESULT.
    case WM_NOTIFY: SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 7); return TRUE;
    default: return FALSE;
    }
}

TEST(Dialogs, TakeTheirSizeFromDialogUnitsOfTheirFontAndSeeTheirWidgetAtInit) {
    const std::vector<std::uint8_t> image = TemplateImage(WS_POPUP | WS_CAPTION | DS_SETFONT | DS_FIXEDSYS, 376, 330);
    // Only the address matters: it is handed over at creation and must already be attached when
    // WM_INITDIALOG arrives.
    int widget = 0;
    g_seen = {};
    const HWND dialog = winapi::CreateDialogFromTemplate(nullptr, image.data(), static_cast<DWORD>(image.size()),
                                                         nullptr, DialogProc, 1234, &widget);
    ASSERT_NE(dialog, nullptr) << GetLastError();
    EXPECT_EQ(g_seen.initParam, 1234);
    EXPECT_EQ(g_seen.widgetAtInit, &widget);

    RECT client{};
    GetClientRect(dialog, &client);
    // Base units are 7 by 15 pixels here, so the width is 376 * 7 / 4 = 658.
    EXPECT_EQ(client.right, 376 * 7 / 4);
    EXPECT_EQ(client.bottom, 619);  // 330 eighths of 15 pixels, rounded
    // Four horizontal and eight vertical units make exactly one base unit each way, so the mapping
    // yields the base units themselves.
    RECT units{0, 0, 4, 8};
    ASSERT_TRUE(MapDialogRect(dialog, &units));
    EXPECT_EQ(units.right, 7);
    EXPECT_EQ(units.bottom, 15);

    char16_t title[16];
    GetWindowTextW(dialog, title, 16);
    EXPECT_EQ(std::u16string(title), u"Mirquon");
    NMHDR header{dialog, 0, 0};
    EXPECT_EQ(SendMessageW(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 7);
    DestroyWindow(dialog);
}

TEST(Dialogs, RefuseACutOffTemplateAndOneWithControls) {
    const std::vector<std::uint8_t> image = TemplateImage(WS_POPUP | DS_SETFONT, 10, 10);
    // The whole image has 82 bytes, so lengths 0 to 81 are tried; even a missing last byte of the
    // typeface's terminator must be refused.
    for (std::size_t length = 0; length < image.size(); ++length) {
        // Clears the error of the previous round, which would otherwise satisfy the check below.
        SetLastError(0);
        EXPECT_EQ(winapi::CreateDialogFromTemplate(nullptr, image.data(), static_cast<DWORD>(length), nullptr,
                                                   DialogProc, 0, nullptr),
                  nullptr)
            << length;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    }
    // The header claims one item that the image does not hold, yet the expected error is about
    // support and not about invalid data.
    const std::vector<std::uint8_t> withControls = TemplateImage(WS_POPUP | DS_SETFONT, 10, 10, 1);
    EXPECT_EQ(winapi::CreateDialogFromTemplate(nullptr, withControls.data(), static_cast<DWORD>(withControls.size()),
                                               nullptr, DialogProc, 0, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
}

}  // namespace
