/*
 * Builds dialog templates byte by byte in memory and checks what the winapi reader makes of them.
 * Image appends little-endian fields, and the finished bytes go to ReadDialogTemplate or
 * ReadDialogHeader, whose results are compared field by field. The extended image serves both the
 * full read and the cut-off cases, so changing its layout moves the offsets the cuts rely on. The
 * last test needs no image and checks the conversion of dialog units to pixels.
 */
#include "winapi/dialog_templates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class Image {
public:
    // Keeps the low 16 bits of the value, low byte first, so Dword can build on it by passing the
    // low half and then the high half.
    Image& Word(std::uint32_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    Image& Dword(std::uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
    Image& Text(const std::u16string& text) {
        for (const char16_t unit : text) Word(unit);
        return Word(0);
    }
    // Pads to a multiple of four counted from the start of the image, because each item of a
    // template begins on such a boundary; an aligned image gains nothing.
    Image& Align() {
        while (bytes.size() % 4 != 0) bytes.push_back(0);
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

// DS_SETFONT announces the font fields after the title; without it a reader would take them for
// the first item.
constexpr DWORD kDialogStyle = WS_CHILD | DS_SETFONT;

// An extended template of 317 x 143 units in 8-point type with two items:
// a static picture of bitmap 3, and a radio button of a named class with
// a text and two extra bytes.
Image ExtendedTemplate() {
    Image image;
    image.Word(1).Word(0xFFFF).Dword(0).Dword(0).Dword(kDialogStyle).Word(2);
    image.Word(0).Word(0).Word(317).Word(143).Word(0).Word(0).Text(u"");
    image.Word(8).Word(400).Word(0).Text(u"MS Shell Dlg");
    // The header ends at byte 64, so Align adds nothing here; the item's class and title follow as
    // ordinals, each marked by 0xFFFF.
    image.Align().Dword(0).Dword(0).Dword(0x5000000E).Word(0).Word(0).Word(123).Word(193).Dword(0xFFFFFFFF);
    image.Word(0xFFFF).Word(kStaticClassOrdinal).Word(0xFFFF).Word(3).Word(0);
    // The first item ends at byte 98, so two bytes of padding come first.
    image.Align().Dword(0).Dword(0).Dword(0x50010009).Word(7).Word(8).Word(186).Word(20).Dword(1031);
    image.Text(u"Button").Text(u"Keep").Word(2);
    image.bytes.push_back(0xAA);
    image.bytes.push_back(0xBB);
    return image;
}

TEST(DialogTemplates, ReadTheItemsOfAnExtendedTemplate) {
    const Image image = ExtendedTemplate();
    const std::optional<winapi::DialogTemplate> dialog = winapi::ReadDialogTemplate(image.bytes);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->cx, 317);
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(dialog->typeface, u"MS Shell Dlg");
    ASSERT_EQ(dialog->items.size(), 2u);
    const winapi::DialogItem& picture = dialog->items[0];
    EXPECT_EQ(picture.style, 0x5000000Eu);
    EXPECT_EQ(picture.id, 0xFFFFFFFFu);
    EXPECT_EQ(picture.classOrdinal, kStaticClassOrdinal);
    EXPECT_TRUE(picture.titleIsOrdinal);
    EXPECT_EQ(picture.titleOrdinal, 3);
    EXPECT_EQ(picture.cy, 193);
    const winapi::DialogItem& radio = dialog->items[1];
    EXPECT_EQ(radio.id, 1031u);
    EXPECT_EQ(radio.classOrdinal, 0);
    EXPECT_EQ(radio.className, u"Button");
    EXPECT_FALSE(radio.titleIsOrdinal);
    EXPECT_EQ(radio.title, u"Keep");
    EXPECT_EQ(radio.x, 7);
    EXPECT_EQ(radio.y, 8);

    const std::optional<winapi::DialogTemplate> header = winapi::ReadDialogHeader(image.bytes);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->itemCount, 2);
    EXPECT_TRUE(header->items.empty());
}

TEST(DialogTemplates, ReadTheItemsOfAPlainTemplate) {
    Image image;
    // A plain template starts with its style, and its font has a size and a typeface but no weight
    // or italic fields.
    image.Dword(kDialogStyle).Dword(0).Word(1).Word(0).Word(0).Word(100).Word(50).Word(0).Word(0).Text(u"Title");
    image.Word(9).Text(u"Tahoma");
    // Plain items put the style first and have a 16-bit id, unlike the 32-bit id of extended ones.
    image.Align().Dword(0x50000000).Dword(0).Word(1).Word(2).Word(30).Word(10).Word(1000);
    image.Word(0xFFFF).Word(kEditClassOrdinal).Text(u"").Word(0);
    const std::optional<winapi::DialogTemplate> dialog = winapi::ReadDialogTemplate(image.bytes);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, u"Title");
    ASSERT_EQ(dialog->items.size(), 1u);
    EXPECT_EQ(dialog->items[0].id, 1000u);
    EXPECT_EQ(dialog->items[0].classOrdinal, kEditClassOrdinal);
    EXPECT_EQ(dialog->items[0].cx, 30);
}

TEST(DialogTemplates, RefuseAnImageCutInsideAnItem) {
    const std::vector<std::uint8_t> whole = ExtendedTemplate().bytes;
    // The image has 152 bytes: 151 lacks one extra byte, 148 lacks the count of extra bytes, and
    // 70 ends inside the first item, which starts at 64.
    for (std::size_t cut : {whole.size() - 1, whole.size() - 4, std::size_t{70}}) {
        const std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(winapi::ReadDialogTemplate(bytes).has_value()) << cut;
    }
}

TEST(DialogTemplates, ConvertDialogUnitsByTheFontsBaseUnits) {
    winapi::DialogTemplate dialog;
    dialog.pointSize = 8;
    const POINT base = winapi::DialogBaseUnits(dialog);
    EXPECT_EQ(base.x, 6);
    EXPECT_EQ(base.y, 13);
    // 317 * 6 / 4 is 475.5 and rounds up to 476; 194 * 13 / 8 is 315.25 and rounds down to 315.
    EXPECT_EQ(winapi::HorizontalDialogUnitsToPixels(317, base), 476);
    EXPECT_EQ(winapi::VerticalDialogUnitsToPixels(194, base), 315);
    dialog.pointSize = 0;
    EXPECT_EQ(winapi::DialogBaseUnits(dialog).y, 16);
}

}  // namespace
