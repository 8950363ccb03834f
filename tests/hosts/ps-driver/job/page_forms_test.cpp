/*
 * Checks which sheet size the PostScript driver takes from a DEVMODE's paper code and form name,
 * in thousandths of a millimetre. Each test opens a printer in a temporary machine root, builds a
 * DEVMODE with only the paper fields set and compares the size found through the printer handle. A
 * code with a builtin form decides alone, a form name counts only for other codes, and A4 is the
 * answer when neither finds a form.
 */
#include "hosts/ps-driver/job/page_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "settings/paper/dm_paper_sizes.h"
#include "tests/winapi/store_test_root.h"

namespace {

constexpr char16_t kPrinter[] = u"Forms";

bool SameSize(const SIZEL& a, const SIZEL& b) { return a.cx == b.cx && a.cy == b.cy; }

class PageForms : public testing::Test {
protected:
    // The handle asks for full access because tests add forms to the printer. When this fails,
    // TearDown still runs, hence its null check.
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter);
        printer_ = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
        ASSERT_NE(printer_, nullptr);
    }
    void TearDown() override {
        if (printer_ != nullptr) ClosePrinter(printer_);
    }

    static DEVMODEW Devmode(SHORT paperCode, const std::u16string& formName = {}) {
        DEVMODEW devmode{};
        devmode.dmSize = sizeof devmode;
        devmode.dmFields = DM_PAPERSIZE;
        devmode.dmPaperSize = paperCode;
        if (!formName.empty()) {
            devmode.dmFields |= DM_FORMNAME;
            // The zeroed DEVMODE supplies the terminator, so a name must stay shorter than the
            // dmFormName array.
            std::copy(formName.begin(), formName.end(), devmode.dmFormName);
        }
        return devmode;
    }

    void AddUserForm(const std::u16string& name, SIZEL size) {
        // AddFormW wants a writable name pointer, so the const argument is copied first. The
        // imageable area spans the whole sheet.
        std::u16string formName = name;
        FORM_INFO_1W form{FORM_USER, formName.data(), size, {0, 0, size.cx, size.cy}};
        ASSERT_TRUE(AddFormW(printer_, 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    }

    SIZEL SizeOf(const DEVMODEW& devmode) const { return psdriver::DevmodeFormSize(printer_, devmode); }

    testing_support::TemporaryMachineRoot root_;
    HANDLE printer_ = nullptr;
};

constexpr SIZEL kA4{210000, 297000};

TEST_F(PageForms, FindsTheBuiltinFormOfAPaperCode) {
    EXPECT_TRUE(SameSize(SizeOf(Devmode(DMPAPER_A3)), {297000, 420000}));
    EXPECT_TRUE(SameSize(SizeOf(Devmode(5)), {215900, 355600}));   // Legal
    EXPECT_TRUE(SameSize(SizeOf(Devmode(70)), {105000, 148000}));  // A6
    EXPECT_TRUE(SameSize(psdriver::DefaultFormSize(printer_), kA4));
}

TEST_F(PageForms, TakesTheNamedFormOnlyForACodeWithoutABuiltinForm) {
    AddUserForm(u"Banner", {100000, 900000});
    EXPECT_TRUE(SameSize(SizeOf(Devmode(DMPAPER_USER, u"Banner")), {100000, 900000}));
    // The name may also be that of a builtin form, not just one a user added.
    EXPECT_TRUE(SameSize(SizeOf(Devmode(DMPAPER_USER, u"A5")), {148000, 210000}));
    // A3 has a builtin form, so the name Banner is ignored.
    EXPECT_TRUE(SameSize(SizeOf(Devmode(DMPAPER_A3, u"Banner")), {297000, 420000}));
}

TEST_F(PageForms, FallsBackToA4ForCodesAndNamesWithoutAForm) {
    for (const SHORT code : std::initializer_list<SHORT>{0, 2, 48, 49, 119, 0x7FFF, DMPAPER_USER}) {
        EXPECT_TRUE(SameSize(SizeOf(Devmode(code)), kA4)) << code;
    }
    EXPECT_TRUE(SameSize(SizeOf(Devmode(DMPAPER_USER, u"No such form")), kA4));
}

TEST_F(PageForms, AgreeWithTheModelsPaperSizesWhereTheSpoolerHasAForm) {
    int formsFound = 0;
    for (std::int32_t code = 1; code <= settings::kLastDmPaperCode; ++code) {
        const SIZEL size = SizeOf(Devmode(static_cast<SHORT>(code)));
        // A4's size under another code is either the fallback or a form equal to A4, which the
        // size cannot tell apart, so such codes are passed over and not counted.
        if (code != DMPAPER_A4 && SameSize(size, kA4)) continue;
        const settings::DmPaperSize model = *settings::DmPaperSizeOf(code);
        EXPECT_EQ(size.cx, static_cast<LONG>(model.width)) << code;
        EXPECT_EQ(size.cy, static_cast<LONG>(model.height)) << code;
        ++formsFound;
    }
    // Guards against a loop that skips everything and so compares nothing; A4 itself is one of the
    // 19.
    EXPECT_EQ(formsFound, 19);
}

}  // namespace
