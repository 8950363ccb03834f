/*
 * Checks that the resources linked into the program fit what the installer's pages and drawing
 * code rely on. Dialog loads a template by its id and IsKind classifies an item by window class
 * and style, so the dialog tests can compare templates with tables of expected controls and sizes.
 * RecordOf and BitsOf read a bitmap's dimensions and raw bytes for the image tests, the last of
 * which compares a bitmap before and after recolouring. The tests share no state: each loads the
 * resources it looks at.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "installer/app/header_recolour.h"
#include "installer/pages/page_controls.h"
#include "installer/wizard/wizard_flow.h"
#include "winapi/bitmaps.h"
#include "winapi/controls.h"
#include "winapi/dialog_templates.h"
#include "winapi/icons.h"
#include "winapi/resources.h"
#include "winapi/system_colors.h"

namespace {

using namespace installer;

// The test program carries the installer's resource table.
std::optional<winapi::DialogTemplate> Dialog(std::int64_t id) {
    // A null module means the running program. Resource ids are 16 bits wide, hence the narrowing.
    HRSRC const resource = FindResourceW(nullptr, MAKEINTRESOURCEW(static_cast<WORD>(id)), RT_DIALOG);
    // An absent dialog gives nullopt, which lets the caller report its id instead of reading
    // through a null pointer.
    if (resource == nullptr) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, resource)));
    // The resource's size goes along with the pointer, so the reader knows where the template
    // ends.
    return winapi::ReadDialogTemplate({bytes, SizeofResource(nullptr, resource)});
}

// The styles a control must have are part of its kind: right-aligned text and a picture are static
// controls like plain text and differ only in their type bits.
enum class Kind { Text, RightText, Radio, Picture, PushButton, Edit, ListView, DropDownList };

// The type bits of a style hold a number and not separate flags, so they are masked and compared
// as a whole. SS_LEFT is 0 and could not be tested as a bit, and SS_BITMAP (0xE) contains the bit
// of SS_RIGHT (0x2), so a bit test would take a picture for right-aligned text.
bool IsKind(const winapi::DialogItem& item, Kind kind) {
    switch (kind) {
    case Kind::Text: return item.classOrdinal == kStaticClassOrdinal && (item.style & SS_TYPEMASK) == SS_LEFT;
    case Kind::RightText: return item.classOrdinal == kStaticClassOrdinal && (item.style & SS_TYPEMASK) == SS_RIGHT;
    case Kind::Radio:
        return item.classOrdinal == kButtonClassOrdinal && (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    case Kind::Picture: return item.classOrdinal == kStaticClassOrdinal && (item.style & SS_TYPEMASK) == SS_BITMAP;
    case Kind::PushButton:
        // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, so a dialog's default button does not
        // count as this kind.
        return item.classOrdinal == kButtonClassOrdinal && (item.style & BS_TYPEMASK) == BS_PUSHBUTTON;
    case Kind::Edit: return item.classOrdinal == kEditClassOrdinal;
    // The list view is no predefined dialog class with an ordinal; the template spells out its
    // class name and the ordinal stays 0.
    case Kind::ListView: return item.classOrdinal == 0 && item.className == kListViewClass;
    case Kind::DropDownList:
        // CBS_DROPDOWNLIST is 3, the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2) together, so only
        // equality tells the three apart.
        return item.classOrdinal == kComboBoxClassOrdinal && (item.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
    }
    // Reached only with a value outside the enumeration, as each case above returns.
    return false;
}

TEST(InstallerResources, EveryControlThePagesAddressIsInItsDialog) {
    const struct {
        std::int64_t dialog;
        int control;
        Kind kind;
    } cases[] = {
        {kWelcomeDialog, kWelcomeTitle, Kind::Text},
        {kWelcomeDialog, kWelcomeText, Kind::Text},
        {kWelcomeDialog, kWelcomeContinue, Kind::Text},
        {kWelcomeDialog, kWelcomeVersion, Kind::RightText},
        {kNetworkSearchDialog, kNetworkSearchRadio, Kind::Radio},
        {kNetworkSearchDialog, kNetworkFoundList, Kind::ListView},
        {kNetworkSearchDialog, kNetworkHostRadio, Kind::Radio},
        {kNetworkSearchDialog, kNetworkHostText, Kind::Edit},
        {kNetworkSearchDialog, kNetworkOtherRadio, Kind::Radio},
        {kNetworkSearchDialog, kNetworkSearchButton, Kind::PushButton},
        {kNetworkSearchDialog, kNetworkOtherNote, Kind::Text},
        {kOtherPortDialog, kPortUncRadio, Kind::Radio},
        {kOtherPortDialog, kPortUrlRadio, Kind::Radio},
        {kOtherPortDialog, kPortExistingRadio, Kind::Radio},
        {kOtherPortDialog, kPortNewRadio, Kind::Radio},
        {kOtherPortDialog, kPortUncText, Kind::Edit},
        {kOtherPortDialog, kPortUrlText, Kind::Edit},
        {kOtherPortDialog, kPortExistingList, Kind::DropDownList},
        {kOtherPortDialog, kPortMonitorList, Kind::DropDownList},
        {kOtherPortDialog, kPortUncLabel, Kind::Text},
        {kOtherPortDialog, kPortUrlLabel, Kind::Text},
        {kOtherPortDialog, kPortUncExample, Kind::Text},
        {kOtherPortDialog, kPortUrlExample, Kind::Text},
        {kOtherPortDialog, kPortPrinterNameText, Kind::Edit},
        {kOtherPortDialog, kPortPrinterNameLabel, Kind::Text},
        {kExistDriverDialog, kExistSelectOption, Kind::Text},
        {kExistDriverDialog, kExistKeepDriver, Kind::Radio},
        {kExistDriverDialog, kExistReplaceDriver, Kind::Radio},
        {kExistDriverDialog, kExistNote, Kind::Text},
        {kCompleteDialog, kCompleteTitle, Kind::Text},
        {kCompleteDialog, kCompleteText, Kind::Text},
        {kCompleteDialog, kCompletePrinterLabel, Kind::Text},
        {kCompleteDialog, kCompletePrinterName, Kind::Text},
        {kCompleteDialog, kCompleteDriverLabel, Kind::Text},
        {kCompleteDialog, kCompleteDriverName, Kind::Text},
        {kCompleteDialog, kCompletePortLabel, Kind::Text},
        {kCompleteDialog, kCompletePort, Kind::Text},
        {kCompleteDialog, kCompleteFinish, Kind::Text},
    };
    for (const auto& c : cases) {
        // Names the row in each failure message below, since the assertions themselves show
        // neither id.
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << " control " << c.control);
        const std::optional<winapi::DialogTemplate> dialog = Dialog(c.dialog);
        // A missing dialog or control ends the test, because the following lines dereference the
        // result; a wrong kind or a hidden control only marks the row, and the loop goes on.
        ASSERT_TRUE(dialog.has_value());
        const auto item = std::find_if(dialog->items.begin(), dialog->items.end(),
                                       [&](const winapi::DialogItem& it) { return it.id == DWORD(c.control); });
        ASSERT_NE(item, dialog->items.end());
        EXPECT_TRUE(IsKind(*item, c.kind));
        EXPECT_NE(item->style & WS_VISIBLE, 0u);
    }
}

TEST(InstallerResources, EveryPageHasADialogOfItsKindsSize) {
    // The first and the last page are 194 units high and the four between them 143.
    const struct {
        std::int64_t dialog;
        SHORT height;
    } cases[] = {{kWelcomeDialog, 194},   {kNetworkSearchDialog, 143}, {kOtherPortDialog, 143},
                 {kListModelDialog, 143}, {kExistDriverDialog, 143},   {kCompleteDialog, 194}};
    for (const auto& c : cases) {
        const std::optional<winapi::DialogTemplate> dialog = Dialog(c.dialog);
        ASSERT_TRUE(dialog.has_value()) << c.dialog;
        EXPECT_EQ(dialog->cx, 317);
        EXPECT_EQ(dialog->cy, c.height);
        // Dialog units are derived from the dialog's font, so equal sizes in the template only
        // give equal pages if the font size agrees as well.
        EXPECT_EQ(dialog->pointSize, 8);
    }
    // The dereference of dialog needs no check of its own: both ids were in the table above, where
    // an absent template would have ended the test.
    for (const std::int64_t outer : {kWelcomeDialog, kCompleteDialog}) {
        const std::optional<winapi::DialogTemplate> dialog = Dialog(outer);
        const auto picture = std::find_if(dialog->items.begin(), dialog->items.end(),
                                          [](const winapi::DialogItem& it) { return IsKind(it, Kind::Picture); });
        ASSERT_NE(picture, dialog->items.end());
        EXPECT_TRUE(picture->titleIsOrdinal);
        // The picture names its bitmap by number; 3 is the 185 by 314 bitmap that the image test
        // loads.
        EXPECT_EQ(picture->titleOrdinal, 3);
    }
}

BITMAP RecordOf(HBITMAP bitmap) {
    // Zeroed first, so that a failed GetObjectW shows up as a bitmap of size 0 and not as leftover
    // values.
    BITMAP record{};
    GetObjectW(bitmap, sizeof record, &record);
    return record;
}

TEST(InstallerResources, TheImagesAndTheTitleLoad) {
    const struct {
        unsigned id;
        LONG width, height;
    } bitmaps[] = {{kWatermarkBitmap, 164, 314}, {3, 185, 314}, {kHeaderBitmap, 49, 49}};
    for (const auto& b : bitmaps) {
        HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(static_cast<WORD>(b.id)));
        ASSERT_NE(bitmap, nullptr) << b.id;
        const BITMAP record = RecordOf(bitmap);
        EXPECT_EQ(record.bmWidth, b.width);
        EXPECT_EQ(record.bmHeight, b.height);
        EXPECT_EQ(record.bmBitsPixel, 24);
        DeleteObject(bitmap);
    }
    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(kAppIcon));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_EQ(RecordOf(info.hbmColor).bmWidth, 32);
    DeleteObject(info.hbmColor);
    DestroyIcon(icon);
    char16_t title[16];
    // LoadStringW returns the length without the terminator: "Tolvane" has 7 units, which leaves
    // room in the buffer of 16.
    EXPECT_EQ(LoadStringW(nullptr, kAppTitleString, title, 16), 7);
    EXPECT_EQ(std::u16string(title), u"Tolvane");
}

std::vector<BYTE> BitsOf(HBITMAP bitmap) {
    const BITMAP record = RecordOf(bitmap);
    // bmWidthBytes counts the padding at the end of a row too. For the 49 pixel header a row has
    // 49 * 3 = 147 bytes, padded to 148, so the buffer takes 148 * 49 = 7252 bytes.
    std::vector<BYTE> bits(static_cast<std::size_t>(record.bmWidthBytes) * record.bmHeight);
    GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    return bits;
}

TEST(InstallerResources, TheHeaderImageTakesTheWindowColourWhereItHasTheKeyColour) {
    // LR_CREATEDIBSECTION keeps the image's own 24-bit format instead of converting it to the
    // display's, which the three bytes per pixel below depend on.
    auto header = static_cast<HBITMAP>(LoadImageW(nullptr, MAKEINTRESOURCEW(kHeaderBitmap), IMAGE_BITMAP,
                                                  kHeaderBitmapSide, kHeaderBitmapSide, LR_CREATEDIBSECTION));
    ASSERT_NE(header, nullptr);
    const BITMAP record = RecordOf(header);
    const std::vector<BYTE> before = BitsOf(header);
    // Three different channel values, so that a swap of red and blue would show.
    const COLORREF window = RGB(0x12, 0x34, 0x56);
    RecolourHeaderBitmap(header, window);
    // Both copies are read in the same row order, so equal offsets mean the same pixel and it does
    // not matter whether the top row comes first.
    const std::vector<BYTE> after = BitsOf(header);
    std::size_t keyPixels = 0;
    std::size_t otherPixels = 0;
    for (LONG y = 0; y < record.bmHeight; ++y) {
        for (LONG x = 0; x < record.bmWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * record.bmWidthBytes + x * 3;
            // Pixels are stored blue, green, red, so the bytes 80 80 00 are the colour RGB(0x00,
            // 0x80, 0x80). In the same order the window colour is expected as 56 34 12.
            const bool key = before[at] == 0x80 && before[at + 1] == 0x80 && before[at + 2] == 0x00;
            const std::vector<BYTE> expected =
                key ? std::vector<BYTE>{0x56, 0x34, 0x12} : std::vector<BYTE>(&before[at], &before[at] + 3);
            ASSERT_EQ(std::vector<BYTE>(&after[at], &after[at] + 3), expected) << x << "," << y;
            ++(key ? keyPixels : otherPixels);
        }
        // The first byte after the row's pixels: in row 0 this is 147, the single padding byte. It
        // has to stay as it was, which catches a recolouring that runs past the end of a row.
        const std::size_t padding = static_cast<std::size_t>(y) * record.bmWidthBytes + record.bmWidth * 3;
        EXPECT_EQ(after[padding], before[padding]);
    }
    // Without pixels of both sorts the loop would pass while leaving one of its two rules
    // untested.
    EXPECT_GT(keyPixels, 0u);
    EXPECT_GT(otherPixels, 0u);
    DeleteObject(header);
}

}  // namespace
