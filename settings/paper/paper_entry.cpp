/*
 * Converts a printer paper between its in-memory form and the fixed 148-byte little-endian record,
 * field by field at set offsets, so neither the compiler's padding nor the machine's byte order
 * matters. The name is the one field of variable length, and the remaining helpers bound and
 * compare names to suit it.
 */
#include "settings/paper/paper_entry.h"

#include <algorithm>
#include <cstring>

#include "settings/record/byte_order.h"
#include "settings/util/text.h"

namespace settings {

namespace {

constexpr std::uint32_t kKindOffset = 0;
constexpr std::uint32_t kPaperIdOffset = 4;
// Height comes before width in the record, the reverse of the usual order for sizes.
constexpr std::uint32_t kHeightOffset = 8;
constexpr std::uint32_t kWidthOffset = 12;
constexpr std::uint32_t kNameOffset = 16;
constexpr std::uint32_t kPaperCodeOffset = 144;

// Ties the offsets to the declared sizes: 16 + 128 = 144, and 144 + 4 = 148. Changing the name's
// length alone stops the build.
static_assert(kNameOffset + kPaperEntryNameSize == kPaperCodeOffset && kPaperCodeOffset + 4 == kPaperEntrySize);

}  // namespace

PaperEntry DecodePaperEntry(std::span<const std::uint8_t, kPaperEntrySize> bytes) {
    PaperEntry entry;
    entry.kind = LoadLittleEndian32(&bytes[kKindOffset]);
    entry.paperId = LoadLittleEndian32(&bytes[kPaperIdOffset]);
    entry.height = LoadLittleEndian32(&bytes[kHeightOffset]);
    entry.width = LoadLittleEndian32(&bytes[kWidthOffset]);
    const char* name = reinterpret_cast<const char*>(&bytes[kNameOffset]);
    // The bounded length keeps the read inside the field when it has no NUL; all 128 bytes are
    // then taken, one more than EncodePaperEntry can write back.
    entry.name.assign(name, strnlen(name, kPaperEntryNameSize));
    entry.paperCode = LoadLittleEndian32(&bytes[kPaperCodeOffset]);
    return entry;
}

void EncodePaperEntry(const PaperEntry& entry, std::span<std::uint8_t, kPaperEntrySize> bytes) {
    // Clearing first leaves zeros after a short name instead of whatever the buffer held before.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    StoreLittleEndian32(&bytes[kKindOffset], entry.kind);
    StoreLittleEndian32(&bytes[kPaperIdOffset], entry.paperId);
    StoreLittleEndian32(&bytes[kHeightOffset], entry.height);
    StoreLittleEndian32(&bytes[kWidthOffset], entry.width);
    CopyUtf8Bounded(reinterpret_cast<char*>(&bytes[kNameOffset]), entry.name.c_str(), kPaperEntryNameSize);
    StoreLittleEndian32(&bytes[kPaperCodeOffset], entry.paperCode);
}

// Uses the same bounded copy as EncodePaperEntry, so a long name can be compared with one that has
// been through a record.
std::string BoundedPaperName(const std::string& name) {
    char field[kPaperEntryNameSize];
    CopyUtf8Bounded(field, name.c_str(), sizeof field);
    return field;
}

// UTF-8 keeps ASCII letters in single bytes, so folding bytes folds them.
bool PaperNamesEqualIgnoringCase(const std::string& a, const std::string& b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Passing both ends makes names of different length unequal. "Letter" equals "LETTER", while
    // accented letters must match byte for byte.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace settings
