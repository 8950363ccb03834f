/*
 * Checks which page template is picked for three screen sizes, and what the page-adding call
 * returns for a null sheet and for three reasons.
 */
#include "plugin-ui/document_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DocumentPages, TheShortTemplateServesScreensUpTo600PixelsHigh) {
    struct Case {
        const char* screen;
        WORD templateId;
    };
    // The choice flips between two neighbouring heights: 663 still gives template 112, while 664
    // already gives 111.
    for (const Case& c : {Case{"800x663", 112}, Case{"800x664", 111}, Case{"1920x1080", 111}}) {
        ::setenv("WINAPI_SCREEN_SIZE", c.screen, 1);
        EXPECT_EQ(varnel::PageTemplateId(), c.templateId) << c.screen;
    }
    ::unsetenv("WINAPI_SCREEN_SIZE");
}

TEST(DocumentPages, ANullSheetOrAnotherReasonAddsNothing) {
    EXPECT_EQ(varnel::AddDocumentPages(nullptr, 0, nullptr), 0);
    PROPSHEETUI_INFO sheet{};
    sheet.Reason = PROPSHEETUI_REASON_INIT;
    EXPECT_EQ(varnel::AddDocumentPages(&sheet, 0, nullptr), 0);
    sheet.Reason = PROPSHEETUI_REASON_GET_ICON;
    EXPECT_EQ(varnel::AddDocumentPages(&sheet, 0, nullptr), 0);
    // The result arrives through the LPARAM and must come back twice, as the return value and in
    // sheet.Result.
    SETRESULT_INFO result{sizeof(SETRESULT_INFO), 0, nullptr, CPSUI_OK};
    sheet.Reason = PROPSHEETUI_REASON_SET_RESULT;
    EXPECT_EQ(varnel::AddDocumentPages(&sheet, reinterpret_cast<LPARAM>(&result), nullptr), CPSUI_OK);
    EXPECT_EQ(sheet.Result, static_cast<ULONG_PTR>(CPSUI_OK));
}

}  // namespace
