/*
 * Reads the head of a binary dialog template, in its plain or extended form, into a
 * DialogTemplate. ReadDialogTemplate tells the forms apart by the first two words, then reads
 * styles, geometry, names and, if the style asks for it, the font. All reads go through one
 * TemplateReader whose offset moves forward with each field, so the order of calls is the file
 * layout and fields that are not kept must still be read. Data that ends early gives no result.
 * The item records after the head are not read; only their count is kept.
 */
#include "user/dialog_template.h"

#include "winapi/user.h"

namespace winapi {

namespace {

class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<WORD> Word() {
        // The offset never passes the end, so this unsigned subtraction cannot wrap. A failed read
        // leaves the offset where it was.
        if (bytes_.size() - offset_ < 2) return std::nullopt;
        const WORD value = static_cast<WORD>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
        offset_ += 2;
        return value;
    }

    // Low word first: words 0x00C0 and 0x80C8 give 0x80C800C0.
    std::optional<DWORD> Dword() {
        const std::optional<WORD> low = Word();
        const std::optional<WORD> high = Word();
        if (!low || !high) return std::nullopt;
        return static_cast<DWORD>(*low) | (static_cast<DWORD>(*high) << 16);
    }

    // Steps over one byte without giving its value.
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
            if (!unit) return std::nullopt;
            if (*unit == 0) return text;
            text.push_back(static_cast<char16_t>(*unit));
        }
    }

    // 0x0000: nothing; 0xFFFF: an ordinal follows; else a text.
    bool NameOrOrdinal(std::u16string& name, bool& isOrdinal) {
        const std::size_t start = offset_;
        const std::optional<WORD> first = Word();
        if (!first) return false;
        isOrdinal = false;
        if (*first == 0x0000) return true;
        if (*first == 0xFFFF) {
            isOrdinal = true;
            // The ordinal's value is consumed but not kept; `name` stays as it was.
            return Word().has_value();
        }
        // The first word was already a character of the text, so it is read again from the start.
        offset_ = start;
        std::optional<std::u16string> text = Text();
        if (!text) return false;
        name = std::move(*text);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// The reads are separate statements because their order must match the layout.
bool ReadGeometry(TemplateReader& reader, DialogTemplate& dialog) {
    const std::optional<WORD> items = reader.Word();
    const std::optional<WORD> x = reader.Word();
    const std::optional<WORD> y = reader.Word();
    const std::optional<WORD> cx = reader.Word();
    const std::optional<WORD> cy = reader.Word();
    if (!items || !x || !y || !cx || !cy) return false;
    dialog.itemCount = *items;
    // Coordinates are signed: 0xFFFF becomes -1.
    dialog.x = static_cast<SHORT>(*x);
    dialog.y = static_cast<SHORT>(*y);
    dialog.cx = static_cast<SHORT>(*cx);
    dialog.cy = static_cast<SHORT>(*cy);
    return true;
}

bool ReadNames(TemplateReader& reader, DialogTemplate& dialog) {
    // The menu is read only to reach the class name behind it.
    std::u16string menu;
    bool menuIsOrdinal = false;
    if (!reader.NameOrOrdinal(menu, menuIsOrdinal)) return false;
    if (!reader.NameOrOrdinal(dialog.className, dialog.classIsOrdinal)) return false;
    std::optional<std::u16string> title = reader.Text();
    if (!title) return false;
    dialog.title = std::move(*title);
    return true;
}

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(std::span<const std::uint8_t> bytes) {
    TemplateReader reader(bytes);
    DialogTemplate dialog;
    const std::optional<WORD> version = reader.Word();
    const std::optional<WORD> signature = reader.Word();
    if (!version || !signature) return std::nullopt;
    // In the plain form these four bytes are the style, so this pair of values is what marks the
    // extended form.
    const bool extended = *version == 1 && *signature == 0xFFFF;
    if (extended) {
        // The extended form has the extended style before the style, the plain form after it. The
        // help ID is dropped.
        const std::optional<DWORD> helpId = reader.Dword();
        const std::optional<DWORD> exStyle = reader.Dword();
        const std::optional<DWORD> style = reader.Dword();
        if (!helpId || !exStyle || !style) return std::nullopt;
        dialog.exStyle = *exStyle;
        dialog.style = *style;
    } else {
        dialog.style = static_cast<DWORD>(*version) | (static_cast<DWORD>(*signature) << 16);
        const std::optional<DWORD> exStyle = reader.Dword();
        if (!exStyle) return std::nullopt;
        dialog.exStyle = *exStyle;
    }
    if (!ReadGeometry(reader, dialog) || !ReadNames(reader, dialog)) return std::nullopt;
    // Without this bit no font fields follow, and the next bytes belong to the items.
    if ((dialog.style & DS_SETFONT) == 0) return dialog;

    const std::optional<WORD> pointSize = reader.Word();
    if (!pointSize) return std::nullopt;
    // The extended form has weight, italic flag and character set between size and typeface. They
    // are skipped in that order, or the typeface would start at the wrong byte.
    if (extended && (!reader.Word() || !reader.Byte() || !reader.Byte())) return std::nullopt;
    std::optional<std::u16string> typeface = reader.Text();
    if (!typeface) return std::nullopt;
    dialog.pointSize = *pointSize;
    dialog.typeface = std::move(*typeface);
    return dialog;
}

}  // namespace winapi
