/*
 * Runs the spooler's form calls against a machine root that lasts for one test. The fixture adds a
 * printer and opens it twice, with full access and with use access, so that a test changes forms
 * through one handle and reads them back through the other. Reads go through a helper that fetches
 * a form in two calls and keeps its name apart from the raw structure. The tests cover a built-in
 * form, the add, change and delete cycle of a user form, and the errors of refused changes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace {

using testing_support::AddTestPrinter;
using testing_support::OpenTestPrinter;

// The API takes names as mutable LPWSTR. The cast drops const from a literal, so the result may be
// passed only to calls that read through it.
LPWSTR Name(const char16_t* text) { return const_cast<LPWSTR>(text); }

class SpoolerForms : public testing::Test {
protected:
    void SetUp() override {
        AddTestPrinter(u"Office");
        admin = OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
        user = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    }
    void TearDown() override {
        ClosePrinter(admin);
        ClosePrinter(user);
    }

    // Only FORM_INFO_1W fields that are not pointers are compared.
    bool readForm(const char16_t* form, FORM_INFO_1W& info) {
        // The first call has no buffer and serves to learn the size. A needed of 0 means there is
        // no such form, and the second call is skipped.
        DWORD needed = 0;
        GetFormW(user, Name(form), 1, nullptr, 0, &needed);
        if (needed == 0) return false;
        std::vector<BYTE> buffer(needed);
        if (!GetFormW(user, Name(form), 1, buffer.data(), needed, &needed)) return false;
        std::memcpy(&info, buffer.data(), sizeof info);
        // pName points into buffer, which ends with this method. The name is copied here, and
        // tests compare formName instead of info.pName.
        formName = info.pName;
        return true;
    }

    // Constructed before SetUp and destroyed after TearDown, so the root exists for as long as the
    // two handles are open.
    testing_support::TemporaryMachineRoot root;
    HANDLE admin = nullptr;
    HANDLE user = nullptr;
    std::u16string formName;
};

// The structure keeps a pointer into formName, so the string must outlive it; taking a non-const
// reference rules out a temporary. The imageable area leaves a margin of 1000 on each side: a
// width of 330000 gives left 1000 and right 329000.
FORM_INFO_1W UserForm(std::u16string& formName, LONG width, LONG height, DWORD flags = FORM_USER) {
    return FORM_INFO_1W{flags, formName.data(), {width, height}, {1000, 1000, width - 1000, height - 1000}};
}

TEST_F(SpoolerForms, AFreshMachineHasTheBuiltinForms) {
    FORM_INFO_1W a4{};
    ASSERT_TRUE(readForm(u"a4", a4));
    EXPECT_EQ(formName, u"A4");
    EXPECT_EQ(a4.Flags, FORM_BUILTIN);
    EXPECT_EQ(a4.Size.cx, 210000);
    EXPECT_EQ(a4.Size.cy, 297000);

    DWORD needed = 0;
    DWORD count = 0;
    EnumFormsW(user, 1, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(EnumFormsW(user, 1, buffer.data(), needed, &needed, &count));
    EXPECT_GT(count, 10u);
}

TEST_F(SpoolerForms, UserFormsCanBeAddedChangedAndDeleted) {
    std::u16string custom = u"Custom 330x487";
    FORM_INFO_1W form = UserForm(custom, 330000, 487000);
    ASSERT_TRUE(AddFormW(admin, 1, reinterpret_cast<LPBYTE>(&form)));
    EXPECT_FALSE(AddFormW(admin, 1, reinterpret_cast<LPBYTE>(&form)));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);

    FORM_INFO_1W changed = UserForm(custom, 330000, 488000, FORM_PRINTER);
    // The name differs in case from the one added, so this also checks that forms are found
    // without regard to case.
    ASSERT_TRUE(SetFormW(admin, Name(u"CUSTOM 330x487"), 1, reinterpret_cast<LPBYTE>(&changed)));
    FORM_INFO_1W read{};
    ASSERT_TRUE(readForm(u"Custom 330x487", read));
    EXPECT_EQ(read.Flags, FORM_PRINTER);
    EXPECT_EQ(read.Size.cy, 488000);
    // The height 488000 less the margin of 1000.
    EXPECT_EQ(read.ImageableArea.bottom, 487000);

    ASSERT_TRUE(DeleteFormW(admin, Name(u"Custom 330x487")));
    // A value other than 0, so that the 0 expected below must come from the call.
    DWORD needed = 123;
    EXPECT_FALSE(GetFormW(user, Name(u"Custom 330x487"), 1, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FORM_NAME);
    EXPECT_EQ(needed, 0u);
}

TEST_F(SpoolerForms, BuiltinFormsAndUseHandlesCannotChangeForms) {
    std::u16string a4 = u"A4";
    FORM_INFO_1W form = UserForm(a4, 1, 1);
    EXPECT_FALSE(SetFormW(admin, Name(u"A4"), 1, reinterpret_cast<LPBYTE>(&form)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(DeleteFormW(admin, Name(u"A4")));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    std::u16string other = u"Other";
    FORM_INFO_1W flaggedBuiltin = UserForm(other, 100000, 100000, FORM_BUILTIN);
    EXPECT_FALSE(AddFormW(admin, 1, reinterpret_cast<LPBYTE>(&flaggedBuiltin)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // The flags are acceptable this time, which leaves the handle's access as the reason for the
    // refusal.
    FORM_INFO_1W plain = UserForm(other, 100000, 100000);
    EXPECT_FALSE(AddFormW(user, 1, reinterpret_cast<LPBYTE>(&plain)));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFormW(admin, Name(u"Nothing")));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FORM_NAME);

    // The refused SetFormW asked for a width of 1; the old width shows that it changed nothing.
    FORM_INFO_1W read{};
    ASSERT_TRUE(readForm(u"A4", read));
    EXPECT_EQ(read.Size.cx, 210000);
}

}  // namespace
