/*
 * Turns one printer data value into paper entries. ReadLastCustomPapers asks for the value's size,
 * fetches the value whole and hands each 148-byte slice to DecodePaperEntry, which checks no
 * length and relies on its caller for a full record.
 */
#include "driver-shared/paper_entry.h"

#include <cstring>

#include "settings/paper/paper_size_table.h"
#include "settings/platform/printer_data.h"
#include "settings/record/byte_order.h"
#include "winapi/kernel.h"

namespace plugin {

namespace {

constexpr std::uint32_t kKindOffset = 0;
constexpr std::uint32_t kPaperIdOffset = 4;
constexpr std::uint32_t kHeightOffset = 8;
constexpr std::uint32_t kWidthOffset = 12;
constexpr std::uint32_t kNameOffset = 16;
constexpr std::uint32_t kPaperCodeOffset = 144;

static_assert(kNameOffset + kPaperEntryNameSize == kPaperCodeOffset && kPaperCodeOffset + 4 == kPaperEntrySize);

constexpr char16_t kLastCustomPapersValue[] = u"LastCustomPapers";

}  // namespace

PaperEntry DecodePaperEntry(const std::uint8_t* bytes) {
    PaperEntry entry;
    entry.kind = settings::LoadLittleEndian32(bytes + kKindOffset);
    entry.paperId = settings::LoadLittleEndian32(bytes + kPaperIdOffset);
    entry.height = settings::LoadLittleEndian32(bytes + kHeightOffset);
    entry.width = settings::LoadLittleEndian32(bytes + kWidthOffset);
    const char* name = reinterpret_cast<const char*>(bytes + kNameOffset);
    // The length limit keeps a name that fills all 128 bytes without a NUL from running on into
    // the paper code.
    entry.name.assign(name, strnlen(name, kPaperEntryNameSize));
    entry.paperCode = settings::LoadLittleEndian32(bytes + kPaperCodeOffset);
    return entry;
}

bool ReadLastCustomPapers(settings::PrinterHandle* printer, std::vector<PaperEntry>& papers) {
    papers.clear();
    std::uint64_t size = 0;
    settings::GetPrinterDataValue(printer, kLastCustomPapersValue, nullptr, nullptr, 0, &size);
    // A size of 300 holds two records and 4 bytes more, so it is refused before anything is read.
    if (size % kPaperEntrySize != 0) return false;
    if (size == 0) return true;
    std::vector<std::uint8_t> bytes(size, 0);
    std::uint64_t read = 0;
    // The second size check catches a value that changed between the two calls.
    if (settings::GetPrinterDataValue(printer, kLastCustomPapersValue, nullptr, bytes.data(), size, &read) !=
            ERROR_SUCCESS ||
        read != size) {
        return false;
    }
    for (std::uint64_t at = 0; at < size; at += kPaperEntrySize) {
        PaperEntry entry = DecodePaperEntry(bytes.data() + at);
        // The stored id is overwritten, so callers see the custom id whatever the record held.
        entry.paperId = settings::kCustomPaperId;
        papers.push_back(std::move(entry));
    }
    return true;
}

}  // namespace plugin
