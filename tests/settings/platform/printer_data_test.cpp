/*
 * Checks reading and writing a printer's data values through a handle: raw bytes, four-byte
 * numbers and texts. The fixture adds a printer, opens it with full access and offers helpers that
 * store bytes of any type, so the readers also meet data that the text and number writers would
 * not produce. Callers pass 64-bit sizes, and 4 GB is refused with an error of its own. Texts are
 * UTF-8 for the caller and UTF-16 in the store, and malformed input is tried in both directions.
 */
#include "settings/platform/printer_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/platform/printer_data_text.h"
#include "settings/platform/printer_handle.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace {

using Bytes = std::vector<BYTE>;
using settings::PrinterHandle;

// The smallest size that no longer fits a DWORD; cut to 32 bits it would be 0.
constexpr std::uint64_t k4GB = 0x100000000ull;

std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

class PrinterData : public testing::Test {
protected:
    void SetUp() override {
        // The printer has to exist before it is opened. A failed ASSERT in SetUp keeps the test
        // body from running with an unusable handle.
        testing_support::AddTestPrinter(u"Office");
        printer.Open(u"Office", settings::kPrinterFullAccess);
        ASSERT_TRUE(printer.IsUsable());
    }

    void store(const char16_t* name, DWORD type, const Bytes& data) {
        // A failure here leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_EQ(settings::SetPrinterDataValue(&printer, name, type, data.data(), data.size()), ERROR_SUCCESS);
    }

    // Stores exactly the given characters at two bytes each and adds no terminator, so tests can
    // create texts that lack one.
    void storeText(const char16_t* name, DWORD type, const std::u16string& text) {
        Bytes bytes(text.size() * 2);
        std::memcpy(bytes.data(), text.data(), bytes.size());
        store(name, type, bytes);
    }

    // Members are destroyed in reverse order, so the handle goes before the root it was opened
    // under.
    testing_support::TemporaryMachineRoot root;
    PrinterHandle printer;
};

TEST_F(PrinterData, RefusalsUseTheUniformCodesAndTouchNothing) {
    store(u"Kept", REG_BINARY, Bytes(8, 0x33));
    PrinterHandle empty;
    const struct {
        const char* what;
        PrinterHandle* printer;
        std::uint64_t size;
        std::uint64_t neededIn;
        DWORD error;
    } cases[] = {
        {"null printer", nullptr, 16, 0, ERROR_INVALID_PRINTER_NAME},
        {"empty printer", &empty, 16, 0, ERROR_INVALID_PRINTER_NAME},
        {"size of 4 GB", &printer, k4GB, 0, ERROR_INCORRECT_SIZE},
        {"needed size of 4 GB", &printer, 16, k4GB, ERROR_INCORRECT_SIZE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Buffer, type and needed size start with marker values that a refused call must leave
        // alone. The value Kept does exist, so the refusal comes from the arguments and not from a
        // missing value.
        Bytes buffer(16, 0xEE);
        DWORD type = 0xAAAA;
        std::uint64_t needed = c.neededIn;
        EXPECT_EQ(settings::GetPrinterDataValue(c.printer, u"Kept", &type, buffer.data(), c.size, &needed), c.error);
        EXPECT_EQ(settings::GetPrinterDataExValue(c.printer, u"PrinterDriverData", u"Kept", &type, buffer.data(),
                                                  c.size, &needed),
                  c.error);
        EXPECT_EQ(buffer, Bytes(16, 0xEE));
        EXPECT_EQ(type, 0xAAAAu);
        EXPECT_EQ(needed, c.neededIn);
    }
    const BYTE byte = 1;
    EXPECT_EQ(settings::SetPrinterDataValue(nullptr, u"New", REG_BINARY, &byte, 1), ERROR_INVALID_PRINTER_NAME);
    // Only one byte stands behind the pointer, so the size must be refused before the data is
    // read.
    EXPECT_EQ(settings::SetPrinterDataValue(&printer, u"New", REG_BINARY, &byte, k4GB), ERROR_INCORRECT_SIZE);
    EXPECT_FALSE(settings::HasPrinterDataValue(&printer, u"New"));
}

TEST_F(PrinterData, SpoolerAnswersComeThroughWithTheNeededSize) {
    store(u"Ten", REG_BINARY, Bytes(10, 0x44));
    Bytes buffer(4);
    std::uint64_t needed = 0;
    // Only 4 of the 10 bytes fit, yet needed reports the full size, which lets a caller retry with
    // a large enough buffer.
    EXPECT_EQ(settings::GetPrinterDataValue(&printer, u"Ten", nullptr, buffer.data(), 4, &needed), ERROR_MORE_DATA);
    EXPECT_EQ(needed, 10u);
    EXPECT_EQ(settings::GetPrinterDataValue(&printer, u"Absent", nullptr, buffer.data(), 4, &needed),
              ERROR_FILE_NOT_FOUND);
    // The explicit length keeps the embedded zeros, where a plain literal would end at the first
    // one: 7 + 7 + 1 = 15 characters, or 30 bytes.
    const std::u16string bins(u"Tray 1\0Tray 2\0\0", 15);
    ASSERT_EQ(SetPrinterDataExW(printer.Handle(), u"DsDriver", u"printBinNames", REG_MULTI_SZ,
                                reinterpret_cast<LPBYTE>(const_cast<char16_t*>(bins.data())), 30),
              ERROR_SUCCESS);
    Bytes names(64);
    DWORD type = 0;
    ASSERT_EQ(
        settings::GetPrinterDataExValue(&printer, u"DsDriver", u"printBinNames", &type, names.data(), 64, &needed),
        ERROR_SUCCESS);
    EXPECT_EQ(type, REG_MULTI_SZ);
    EXPECT_EQ(needed, 30u);
    EXPECT_EQ(std::memcmp(names.data(), bins.data(), 30), 0);
}

TEST_F(PrinterData, ADwordIsExactlyFourBytesOfAnyType) {
    // The size decides, not the type: four bytes of REG_BINARY are read, while two or eight bytes
    // are refused and leave the output at 99.
    const struct {
        const char16_t* name;
        DWORD type;
        Bytes data;
        bool read;
    } cases[] = {
        {u"Two", REG_BINARY, {1, 2}, false},
        {u"Four", REG_DWORD, {0x78, 0x56, 0x34, 0x12}, true},
        {u"FourBinary", REG_BINARY, {0xFF, 0xFF, 0xFF, 0xFF}, true},
        {u"Eight", REG_QWORD, Bytes(8, 1), false},
    };
    for (const auto& c : cases) store(c.name, c.type, c.data);
    for (const auto& c : cases) {
        std::int32_t value = 99;
        EXPECT_EQ(settings::GetPrinterDataDword(&printer, c.name, &value), c.read);
        if (c.read) EXPECT_EQ(std::memcmp(&value, c.data.data(), 4), 0);
        else EXPECT_EQ(value, 99);
    }
    // With a null output the call still tells whether the value can be read as a DWORD.
    EXPECT_TRUE(settings::GetPrinterDataDword(&printer, u"Four", nullptr));
}

TEST_F(PrinterData, ADwordIsStoredAsFourLittleEndianBytes) {
    // Four different bytes with the top bit set, so a wrong byte order would show; the lowest
    // byte, 0xEF, is stored first.
    ASSERT_EQ(settings::SetPrinterDataDword(&printer, u"Stamp", 0x89ABCDEFu), ERROR_SUCCESS);
    DWORD type = 0;
    Bytes bytes(8, 0);
    std::uint64_t needed = 0;
    ASSERT_EQ(settings::GetPrinterDataValue(&printer, u"Stamp", &type, bytes.data(), bytes.size(), &needed),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(needed, 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xEF, 0xCD, 0xAB, 0x89}));
    PrinterHandle empty;
    EXPECT_EQ(settings::SetPrinterDataDword(&empty, u"Stamp", 1), ERROR_INVALID_PRINTER_NAME);
}

TEST_F(PrinterData, AValueExistsEvenWhenEmpty) {
    // An empty vector may hand over a null data pointer with size 0, and the value must still be
    // created.
    store(u"Empty", REG_BINARY, {});
    store(u"Full", REG_BINARY, {1});
    EXPECT_TRUE(settings::HasPrinterDataValue(&printer, u"Empty"));
    EXPECT_TRUE(settings::HasPrinterDataValue(&printer, u"Full"));
    EXPECT_FALSE(settings::HasPrinterDataValue(&printer, u"Missing"));
    EXPECT_FALSE(settings::HasPrinterDataValue(nullptr, u"Full"));
}

TEST_F(PrinterData, TextsRoundTripAtAnyLength) {
    // Split in two because e is a hex digit: written together, \x9Fe would be read as one escape.
    // The last character needs a surrogate pair in UTF-16.
    const std::string shortText =
        "Gr\xC3\xBC\xC3\x9F"
        "e \xF0\x9F\x96\xA8";
    const std::string longText(1499, 'x');  // 3000 bytes as REG_SZ: more than the first read takes
    for (const std::string& text : {shortText, longText, std::string()}) {
        ASSERT_TRUE(settings::SetPrinterDataString(&printer, u"Text", text.c_str()));
        DWORD type = 0;
        std::uint64_t needed = 0;
        // Asks only for the type, without a buffer. The result goes unchecked because a call with
        // no room for the data may report ERROR_MORE_DATA.
        settings::GetPrinterDataValue(&printer, u"Text", &type, nullptr, 0, &needed);
        EXPECT_EQ(type, REG_SZ);
        // Old content that the read has to replace, even when the stored text is empty.
        std::string read = "stale";
        ASSERT_TRUE(settings::GetPrinterDataString(&printer, u"Text", &read));
        EXPECT_EQ(read, text);
    }
    EXPECT_TRUE(settings::GetPrinterDataString(&printer, u"Text", nullptr));
    EXPECT_FALSE(settings::GetPrinterDataString(&printer, u"Missing", nullptr));
}

TEST_F(PrinterData, ReadsTextsOfEveryStoredShape) {
    const std::u16string oddLong = std::u16string(1600, u'y');
    storeText(u"OddLong", REG_SZ, oddLong);         // 3200 bytes, no terminator stored
    store(u"OddBytes", REG_SZ, Bytes(3201, 0x41));  // an odd count: the last byte pairs with a zero
    // Data of this type is read as single-byte characters up to the first zero, so "de" is
    // dropped.
    store(u"Binary", REG_BINARY, {'a', 'b', 'c', 0, 'd', 'e'});
    // The variable must come back as written, not expanded.
    storeText(u"Expand", REG_EXPAND_SZ, u"%TEMP%\\x");
    // The length of 3 counts the lone surrogate. Such a text cannot be converted and reads as
    // empty, yet the call still returns true.
    storeText(u"Broken", REG_SZ, std::u16string(u"ok\xD800", 3));

    // The 3201 bytes of OddBytes make 1601 characters: 1600 times U+4141, which is E4 85 81 in
    // UTF-8, and then 0x41 paired with a zero, which is "A".
    const struct {
        const char16_t* name;
        std::string text;
    } cases[] = {
        {u"OddLong", std::string(1600, 'y')},
        {u"OddBytes", Repeated("\xE4\x85\x81", 1600) + "A"},
        {u"Binary", "abc"},
        {u"Expand", "%TEMP%\\x"},
        {u"Broken", ""},
    };
    for (const auto& c : cases) {
        std::string read = "stale";
        ASSERT_TRUE(settings::GetPrinterDataString(&printer, c.name, &read));
        EXPECT_EQ(read, c.text);
    }
}

TEST_F(PrinterData, TextThatCannotBeConvertedIsRefusedAndNothingIsLost) {
    ASSERT_TRUE(settings::SetPrinterDataString(&printer, u"Name", "kept"));
    // \xC3 needs a continuation byte after it and \x28 is none, so the conversion must fail before
    // the stored value is touched.
    EXPECT_FALSE(settings::SetPrinterDataString(&printer, u"Name", "bad \xC3\x28 text"));
    std::string read;
    ASSERT_TRUE(settings::GetPrinterDataString(&printer, u"Name", &read));
    EXPECT_EQ(read, "kept");

    // A low surrogate without its high one: the wide setter checks its text too, although it has
    // nothing to convert to UTF-8 for the store.
    EXPECT_FALSE(printer.SetDataText(u"Name", std::u16string(u"lone \xDC00", 6).c_str()));
    std::u16string wide;
    ASSERT_TRUE(printer.GetDataText(u"Name", &wide));
    EXPECT_EQ(wide, u"kept");
    ASSERT_TRUE(printer.SetDataText(u"Name", u"\u00C9tage 2"));
    ASSERT_TRUE(printer.GetDataText(u"Name", &wide));
    EXPECT_EQ(wide, u"\u00C9tage 2");
    EXPECT_TRUE(printer.GetDataText(u"Name", nullptr));
    EXPECT_FALSE(printer.GetDataText(u"Missing", &wide));
    // A failed read empties the output here, unlike GetPrinterDataDword, which leaves it as it
    // was.
    EXPECT_EQ(wide, u"");
}

TEST_F(PrinterData, AUseHandleReadsButCannotWrite) {
    ASSERT_TRUE(settings::SetPrinterDataString(&printer, u"Name", "kept"));
    PrinterHandle user;
    // A second handle on the same printer, so the refused write is due to this handle's access and
    // not to the printer.
    user.Open(u"Office", settings::kPrinterUseAccess);
    EXPECT_FALSE(settings::SetPrinterDataString(&user, u"Name", "changed"));
    std::string read;
    ASSERT_TRUE(settings::GetPrinterDataString(&user, u"Name", &read));
    EXPECT_EQ(read, "kept");
}

}  // namespace
