// The byte image of a tab sheet's parameter block.
#include "plugin-render/tab_sheets/tab_sheet_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(TabSheetRequest, PutsEveryFieldAtItsOffset) {
    ostrak::TabSheetRequest request;
    ASSERT_EQ(request.Bytes().size(), 194256u);
    settings::CoreData record;
    record.Bytes()[0] = 0xA1;
    record.Bytes()[settings::kCoreDataSize - 1] = 0xB2;
    // Eight different bytes show the byte order: the lowest, 0x08, must be at offset 0 and the
    // highest, 0x01, at offset 7.
    request.SetModule(0x0102030405060708);
    request.SetPrinterName(u"731RX-4");
    request.SetOrientation(2);
    request.SetScale(-1);
    request.SetSettings(record);
    request.SetJobId(0x11223344);
    request.SetTab({0, 1, 0, 3, "Chapter \xC3\xA9"});
    request.SetResult(1);
    const auto bytes = request.Bytes();
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[7], 0x01);
    EXPECT_EQ(bytes[16], '7');
    EXPECT_EQ(bytes[17], 0);
    EXPECT_EQ(bytes[147478], 2);
    EXPECT_EQ(bytes[147480], 0xFF);
    EXPECT_EQ(bytes[147481], 0xFF);
    EXPECT_EQ(bytes[147482], 0xA1);
    // The record takes 25,557 bytes from 147482, so its last byte is at 173038. Offset 173039 is a
    // gap that stays zero, and the job number starts at 173040.
    EXPECT_EQ(bytes[147482 + 25556], 0xB2);
    EXPECT_EQ(bytes[173039], 0);
    EXPECT_EQ(bytes[173040], 0x44);
    EXPECT_EQ(bytes[173044 + 1], 1);
    EXPECT_EQ(bytes[173044 + 3], 3);
    EXPECT_EQ(bytes[173048], 'C');
    EXPECT_EQ(bytes[194252], 1);
    EXPECT_EQ(request.Settings(), record);
    EXPECT_EQ(request.Tab(), (settings::TabDescriptor{0, 1, 0, 3, "Chapter \xC3\xA9"}));
    EXPECT_EQ(request.Scale(), -1);
    EXPECT_EQ(request.PrinterName(), u"731RX-4");
}

TEST(TabSheetRequest, CutsTextsToTheirArraysAndRefusesAnArrayWithoutItsEnd) {
    ostrak::TabSheetRequest request;
    request.SetDocumentName(std::u16string(5000, u'n'));
    EXPECT_EQ(request.DocumentName(), std::u16string(4096, u'n'));
    // 8,194 bytes are 4,097 UTF-16 characters: the 4,096 that a name may have and its end. Filling
    // them all leaves no end, and the array stops right before the orientation at 147478.
    std::fill_n(request.Bytes().begin() + 139284, 8194, std::uint8_t{'n'});
    EXPECT_FALSE(request.DocumentName());
    // "é" does not fit after 21,201 letters: the text stops before it.
    request.SetTab({0, 0, 0, 1, std::string(21201, 'a') + "\xC3\xA9"});
    // The letter takes two bytes in UTF-8. Neither may remain alone, or the text would end in a
    // broken character.
    EXPECT_EQ(request.Tab().text, std::string(21201, 'a'));
    EXPECT_EQ(request.Bytes()[194251], 0);
}

}  // namespace
