/*
 * Loads the stored list in two calls, one for its size and one for its bytes, and decodes it
 * record by record. The output is filled only after the whole value was read, so a failure leaves
 * it empty.
 */
#include "driver-shared/printer/paper_entry.h"

#include "settings/paper/paper_size_table.h"
#include "settings/platform/printer_data.h"
#include "winapi/kernel.h"

namespace driver_shared {

bool ReadLastCustomPapers(settings::PrinterHandle* printer, std::vector<PaperEntry>& papers) {
    papers.clear();
    std::uint64_t size = 0;
    settings::GetPrinterDataValue(printer, kLastCustomPapersValue, nullptr, nullptr, 0, &size);
    // With 148-byte records, 296 bytes hold two papers and 300 are refused. Zero passes this test
    // and is handled next.
    if (size % kPaperEntrySize != 0) return false;
    if (size == 0) return true;
    std::vector<std::uint8_t> bytes(size, 0);
    std::uint64_t read = 0;
    if (settings::GetPrinterDataValue(printer, kLastCustomPapersValue, nullptr, bytes.data(), size, &read) !=
            ERROR_SUCCESS ||
        read != size) {
        return false;
    }
    for (std::uint64_t at = 0; at < size; at += kPaperEntrySize) {
        PaperEntry entry =
            DecodePaperEntry(std::span<const std::uint8_t, kPaperEntrySize>(&bytes[at], kPaperEntrySize));
        // The stored id is overridden, whatever the record holds.
        entry.paperId = settings::kCustomPaperId;
        papers.push_back(std::move(entry));
    }
    return true;
}

}  // namespace driver_shared
