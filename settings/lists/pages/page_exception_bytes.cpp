/*
 * Turns a page-exception list into its big-endian byte form and back. Each entry's fields go
 * through a shared cursor in a fixed order, and nothing in the bytes names a field, so the
 * encoding and decoding functions must change together. The cursor carries the bounds state:
 * single steps report no errors, and the public functions ask it for the result at the end.
 */
#include "settings/lists/pages/page_exception_bytes.h"

#include <algorithm>
#include <cstring>

#include "settings/lists/byte_cursor.h"
#include "settings/lists/pages/page_range_bytes.h"

namespace settings {

namespace {

// The first two limits are the largest values that the 2-byte entry count and the 1-byte sheet
// count can hold.
constexpr std::uint64_t kMaxEntries = 0xFFFF;
constexpr std::uint64_t kMaxFurtherSheets = 0xFF;
constexpr std::uint64_t kMaxEncodedLength = 0xFFFF;

// Kind, tray, paper and media of a further sheet are not stored; reading gives kind 5 and leaves
// the others at their defaults.
void EncodeFurtherSheet(const PageSetting& sheet, ByteWriter& writer) {
    writer.PutByte(sheet.punch);
    writer.PutByte(sheet.staple);
    writer.PutByte(sheet.setEnd);
    writer.PutBigEndian16(sheet.extra);
    EncodeTab(sheet.tab, writer);
}

void EncodeEntry(const PageException& entry, ByteWriter& writer) {
    writer.PutByte(entry.kind);
    writer.PutByte(entry.punch);
    writer.PutByte(entry.staple);
    writer.PutByte(entry.setEnd);
    writer.PutTerminatedText(entry.paperName);
    writer.PutByte(entry.mediaType);
    writer.PutByte(entry.mediaWeight);
    writer.PutByte(entry.mediaColor);
    writer.PutByte(entry.mediaPrepunched);
    writer.PutByte(entry.tray);
    writer.PutBigEndian16(entry.insertCount);
    EncodeTab(entry.tab, writer);
    // For 300 further sheets, 255 are written with a count of 255, and the omission mark makes the
    // whole encoding report false.
    const std::uint64_t sheets = std::min<std::uint64_t>(entry.tabs.size(), kMaxFurtherSheets);
    writer.PutByte(static_cast<std::uint8_t>(sheets));
    if (sheets < entry.tabs.size()) writer.MarkOmitted();
    for (std::uint64_t i = 0; i < sheets; ++i) EncodeFurtherSheet(entry.tabs[i], writer);
    EncodePageRanges(entry.pages, writer);
}

PageSetting DecodeFurtherSheet(ByteReader& reader, bool legacy) {
    PageSetting sheet;
    sheet.kind = kTabSheetKind;
    // Legacy data goes straight to the tab; reading these five bytes there would shift everything
    // after them.
    if (!legacy) {
        sheet.punch = reader.GetByte();
        sheet.staple = reader.GetByte();
        sheet.setEnd = reader.GetByte();
        sheet.extra = reader.GetBigEndian16();
    }
    DecodeTab(reader, sheet.tab);
    return sheet;
}

// Expects a freshly made entry, since further sheets are appended to the ones it has.
void DecodeEntry(ByteReader& reader, PageException& entry, bool legacy) {
    entry.kind = reader.GetByte();
    entry.punch = reader.GetByte();
    entry.staple = reader.GetByte();
    entry.setEnd = reader.GetByte();
    entry.paperName = reader.GetTerminatedText("");
    entry.mediaType = reader.GetByte();
    entry.mediaWeight = reader.GetByte();
    entry.mediaColor = reader.GetByte();
    entry.mediaPrepunched = reader.GetByte();
    entry.tray = reader.GetByte();
    entry.insertCount = reader.GetBigEndian16();
    DecodeTab(reader, entry.tab);
    const std::uint8_t sheets = reader.GetByte();
    // The count comes from the data, so the loop also ends when the bytes run out, instead of
    // adding up to 255 sheets of zeros.
    for (std::uint8_t i = 0; i < sheets && reader.HasMore(); ++i) {
        entry.tabs.push_back(DecodeFurtherSheet(reader, legacy));
    }
    DecodePageRanges(reader, entry.pages);
}

// False for a decoded entry that is dropped; strips the tab of a kept tab
// entry when tab images are shifted.
bool KeepDecodedEntry(PageException& entry, bool tabImageShift) {
    if (!IsTabKind(entry.kind)) return true;
    // Applies with or without the shift, and comes after the whole entry is read, so the cursor
    // already stands at the next entry.
    if (entry.pages.Empty()) return false;
    if (!tabImageShift) return true;
    if (entry.tab.kind != 0) return false;
    // With flag 0 and no further sheets, the entry stands for one tab sheet.
    entry.tab.flag = 0;
    entry.tab.number = 0;
    entry.tab.text.clear();
    entry.tabs.clear();
    return true;
}

}  // namespace

bool PageExceptionList::Encode(std::uint8_t* buffer, std::uint64_t length) const {
    // Clears before the length check, so a buffer that is too long is left all zero, not with old
    // content.
    if (buffer != nullptr) std::memset(buffer, 0, length);
    if (length > kMaxEncodedLength) return false;
    ByteWriter writer(buffer, length);
    const std::uint64_t count = std::min<std::uint64_t>(entries.size(), kMaxEntries);
    writer.PutBigEndian16(static_cast<std::uint16_t>(count));
    // Entries past the count could never be read back.
    if (count < entries.size()) writer.MarkOmitted();
    // Every entry is written, its bytes counted even past the end, so one
    // that does not fit makes the result false, also when the entries before
    // it end exactly at the end of the buffer.
    std::uint64_t written = 0;
    for (const PageException& entry : entries) {
        // Compares before counting up: with a count of 2, the entries seen at 0 and 1 are written
        // and the one at 2 ends the loop.
        if (written++ == count) break;
        EncodeEntry(entry, writer);
    }
    // With a null buffer this still compares the counted size with `length`, so it tells whether a
    // buffer of that length would do.
    return writer.Succeeded();
}

bool DecodePageExceptions(const std::uint8_t* bytes, std::uint64_t length, PageExceptionList& list, bool tabImageShift,
                          bool legacy) {
    ByteReader reader(bytes, length);
    // Empty data gives count 0 but moves the offset to 2, so the result is false; two zero bytes
    // give an empty list and true.
    const std::uint16_t count = reader.GetBigEndian16();
    for (std::uint16_t i = 0; i < count && reader.HasMore(); ++i) {
        PageException& entry = list.entries.emplace_back();
        DecodeEntry(reader, entry, legacy);
        // Removes only the entry just added; entries that were in the list before the call stay.
        if (!KeepDecodedEntry(entry, tabImageShift)) list.entries.pop_back();
    }
    return reader.Within();
}

}  // namespace settings
