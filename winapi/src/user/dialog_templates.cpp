// Reading dialog templates and their items.
#include "winapi/dialog_templates.h"

#include <cmath>

namespace winapi {

namespace {

// A cursor over the image's bytes. offset_ moves only after a length check, so it stays at or
// below bytes_.size() and the subtractions below cannot wrap around. The bytes are borrowed, so
// they must outlive the reader.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The low byte comes first: 0x34 0x12 reads as 0x1234. With fewer than two bytes left, the
    // offset stays where it was.
    std::optional<WORD> Word() {
        if (bytes_.size() - offset_ < 2) return std::nullopt;
        const WORD value = static_cast<WORD>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
        offset_ += 2;
        return value;
    }

    // Two words, low half first. If only the low half is there, it has been consumed although
    // nothing is returned, so a caller must give up after a failure.
    std::optional<DWORD> Dword() {
        const std::optional<WORD> low = Word();
        const std::optional<WORD> high = Word();
        if (!low || !high) return std::nullopt;
        return static_cast<DWORD>(*low) | (static_cast<DWORD>(*high) << 16);
    }

    // Skips a byte without handing out its value; used for padding and for fields that nobody
    // keeps.
    bool Byte() {
        if (bytes_.size() - offset_ < 1) return false;
        ++offset_;
        return true;
    }

    // A terminated UTF-16 text.
    std::optional<std::u16string> Text() {
        std::u16string text;
        for (;;) {
            const std::optional<WORD> unit = Word();
            // Running out of bytes before the terminating zero rejects the text instead of
            // returning what was gathered.
            if (!unit) return std::nullopt;
            if (*unit == 0) return text;
            text.push_back(static_cast<char16_t>(*unit));
        }
    }

    // 0x0000: nothing; 0xFFFF: an ordinal follows; else a text.
    bool NameOrOrdinal(std::u16string& name, bool& isOrdinal, WORD* ordinal = nullptr) {
        // The first word may already be the first character of a text, so its position is kept to
        // step back to.
        const std::size_t start = offset_;
        const std::optional<WORD> first = Word();
        if (!first) return false;
        isOrdinal = false;
        // `name` is left as it was, so an absent name reads as empty only if the caller passed in
        // an empty string.
        if (*first == 0x0000) return true;
        if (*first == 0xFFFF) {
            isOrdinal = true;
            // The number is consumed even when the caller passes no place for it; otherwise the
            // next field would be read from the wrong offset.
            const std::optional<WORD> number = Word();
            if (number && ordinal != nullptr) *ordinal = *number;
            return number.has_value();
        }
        offset_ = start;
        std::optional<std::u16string> text = Text();
        if (!text) return false;
        name = std::move(*text);
        return true;
    }

    std::size_t Offset() const { return offset_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// Reads the item count and the rectangle. Each word has its own statement because their order in
// the image matters, and `dialog` is filled only once all five are present. The casts restore the
// sign: 0xFFFF becomes -1.
bool ReadGeometry(TemplateReader& reader, DialogTemplate& dialog) {
    const std::optional<WORD> items = reader.Word();
    const std::optional<WORD> x = reader.Word();
    const std::optional<WORD> y = reader.Word();
    const std::optional<WORD> cx = reader.Word();
    const std::optional<WORD> cy = reader.Word();
    if (!items || !x || !y || !cx || !cy) return false;
    dialog.itemCount = *items;
    dialog.x = static_cast<SHORT>(*x);
    dialog.y = static_cast<SHORT>(*y);
    dialog.cx = static_cast<SHORT>(*cx);
    dialog.cy = static_cast<SHORT>(*cy);
    return true;
}

// The menu comes ahead of the class and title, so it must be read to reach them, and is then
// dropped. For a class given by ordinal only the flag is kept, not the number.
bool ReadNames(TemplateReader& reader, DialogTemplate& dialog) {
    std::u16string menu;
    bool menuIsOrdinal = false;
    if (!reader.NameOrOrdinal(menu, menuIsOrdinal)) return false;
    if (!reader.NameOrOrdinal(dialog.className, dialog.classIsOrdinal)) return false;
    std::optional<std::u16string> title = reader.Text();
    if (!title) return false;
    dialog.title = std::move(*title);
    return true;
}

// Items begin on a 32-bit boundary of the image.
bool AlignToDword(TemplateReader& reader) {
    // The offset counts from the start of the image, not from a memory address: at offset 26 two
    // bytes are skipped to reach 28, at 28 none. An image that ends inside the padding fails.
    while (reader.Offset() % 4 != 0) {
        if (!reader.Byte()) return false;
    }
    return true;
}

bool ReadItemGeometry(TemplateReader& reader, DialogItem& item) {
    const std::optional<WORD> x = reader.Word();
    const std::optional<WORD> y = reader.Word();
    const std::optional<WORD> cx = reader.Word();
    const std::optional<WORD> cy = reader.Word();
    if (!x || !y || !cx || !cy) return false;
    item.x = static_cast<SHORT>(*x);
    item.y = static_cast<SHORT>(*y);
    item.cx = static_cast<SHORT>(*cx);
    item.cy = static_cast<SHORT>(*cy);
    return true;
}

// Leaves the class either in className or in classOrdinal, and the title likewise. The creation
// data after them is skipped byte by byte, so that the next item starts at the right place and a
// count beyond the image's end is noticed.
bool ReadItemNames(TemplateReader& reader, DialogItem& item) {
    bool classIsOrdinal = false;
    if (!reader.NameOrOrdinal(item.className, classIsOrdinal, &item.classOrdinal)) return false;
    if (!reader.NameOrOrdinal(item.title, item.titleIsOrdinal, &item.titleOrdinal)) return false;
    const std::optional<WORD> extraBytes = reader.Word();
    if (!extraBytes) return false;
    for (WORD i = 0; i < *extraBytes; ++i) {
        if (!reader.Byte()) return false;
    }
    return true;
}

// The two forms differ in the order of the styles and in the width of the id, so each branch reads
// its fields strictly in image order. Alignment comes first because the names and creation data of
// the item before may end at any offset.
std::optional<DialogItem> ReadItem(TemplateReader& reader, bool extended) {
    DialogItem item;
    if (!AlignToDword(reader)) return std::nullopt;
    if (extended) {
        // Read only to move past it; the help id is not stored.
        const std::optional<DWORD> helpId = reader.Dword();
        const std::optional<DWORD> exStyle = reader.Dword();
        const std::optional<DWORD> style = reader.Dword();
        if (!helpId || !exStyle || !style || !ReadItemGeometry(reader, item)) return std::nullopt;
        const std::optional<DWORD> id = reader.Dword();
        if (!id) return std::nullopt;
        item.exStyle = *exStyle;
        item.style = *style;
        item.id = *id;
    } else {
        const std::optional<DWORD> style = reader.Dword();
        const std::optional<DWORD> exStyle = reader.Dword();
        if (!style || !exStyle || !ReadItemGeometry(reader, item)) return std::nullopt;
        // The id has 16 bits in this form and 32 in the extended one; item.id takes either.
        const std::optional<WORD> id = reader.Word();
        if (!id) return std::nullopt;
        item.style = *style;
        item.exStyle = *exStyle;
        item.id = *id;
    }
    if (!ReadItemNames(reader, item)) return std::nullopt;
    return item;
}

// One unreadable item fails the whole list. Items added before it stay in `dialog`, which the
// caller then discards.
bool ReadItems(TemplateReader& reader, bool extended, DialogTemplate& dialog) {
    for (WORD i = 0; i < dialog.itemCount; ++i) {
        std::optional<DialogItem> item = ReadItem(reader, extended);
        if (!item) return false;
        dialog.items.push_back(std::move(*item));
    }
    return true;
}

// The header; `extended` tells which form the items take.
std::optional<DialogTemplate> ReadHeader(TemplateReader& reader, bool& extended) {
    DialogTemplate dialog;
    const std::optional<WORD> version = reader.Word();
    const std::optional<WORD> signature = reader.Word();
    if (!version || !signature) return std::nullopt;
    // The older form has no version field: its first four bytes are the style. They mark the
    // extended form only when they read as word 1 followed by 0xFFFF.
    extended = *version == 1 && *signature == 0xFFFF;
    if (extended) {
        const std::optional<DWORD> helpId = reader.Dword();
        const std::optional<DWORD> exStyle = reader.Dword();
        const std::optional<DWORD> style = reader.Dword();
        if (!helpId || !exStyle || !style) return std::nullopt;
        dialog.exStyle = *exStyle;
        dialog.style = *style;
    } else {
        // Puts the style back together from the two words already taken: 0x00C0 and 0x80C8 give
        // 0x80C800C0.
        dialog.style = static_cast<DWORD>(*version) | (static_cast<DWORD>(*signature) << 16);
        const std::optional<DWORD> exStyle = reader.Dword();
        if (!exStyle) return std::nullopt;
        dialog.exStyle = *exStyle;
    }
    if (!ReadGeometry(reader, dialog) || !ReadNames(reader, dialog)) return std::nullopt;
    // The font fields exist only with this style bit. Without it pointSize stays 0, which
    // DialogBaseUnits takes as the sign to use its default.
    if ((dialog.style & DS_SETFONT) != 0) {
        const std::optional<WORD> pointSize = reader.Word();
        if (!pointSize) return std::nullopt;
        // Skips the weight, the italic flag and the character set, which only the extended form
        // has between point size and typeface.
        if (extended && (!reader.Word() || !reader.Byte() || !reader.Byte())) return std::nullopt;
        std::optional<std::u16string> typeface = reader.Text();
        if (!typeface) return std::nullopt;
        dialog.pointSize = *pointSize;
        dialog.typeface = std::move(*typeface);
    }
    return dialog;
}

}  // namespace

// Needs the header and every announced item to be readable; there is no partial result.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const std::uint8_t> bytes) {
    TemplateReader reader(bytes);
    bool extended = false;
    std::optional<DialogTemplate> dialog = ReadHeader(reader, extended);
    if (!dialog || !ReadItems(reader, extended, *dialog)) return std::nullopt;
    return dialog;
}

// Stops after the header, so damaged or missing items go unnoticed here; itemCount still tells how
// many were announced.
std::optional<DialogTemplate> ReadDialogHeader(std::span<const std::uint8_t> bytes) {
    TemplateReader reader(bytes);
    bool extended = false;
    return ReadHeader(reader, extended);
}

// Estimates the average character size from the point size at 96 pixels per inch, without
// measuring a font. 8 points are 10.67 pixels, which gives a base of 6 by 13. Any point size above
// 0 gives nonzero units.
POINT DialogBaseUnits(const DialogTemplate& dialog) {
    if (dialog.pointSize == 0) return POINT{8, 16};
    const double pixels = dialog.pointSize * 96.0 / 72.0;
    return POINT{static_cast<LONG>(std::lround(pixels * 0.57)), static_cast<LONG>(std::lround(pixels * 1.22))};
}

// Four horizontal units make one base width: 50 units at base 6 are 75 pixels. Halves round away
// from zero, so 25 units give 38 and -25 give -38.
int HorizontalDialogUnitsToPixels(int units, POINT base) { return static_cast<int>(std::lround(units * base.x / 4.0)); }

// Eight vertical units make one base height: 14 units at base 13 are 22.75, rounded to 23.
int VerticalDialogUnitsToPixels(int units, POINT base) { return static_cast<int>(std::lround(units * base.y / 8.0)); }

}  // namespace winapi
