// The custom paper sizes stored on the device: every row with a name and a
// positive width and height.
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_objects.h"
#include "device/queries/paper_entry.h"
#include "device/queries/table_rows.h"
#include "settings/paper/paper_size_table.h"
#include "settings/util/text.h"

namespace device {
namespace {

constexpr int kCustomSizeRows = 20;

}  // namespace

// Works in two rounds: the names of all rows first, then width and height for the named rows only.
// With names in rows 1 and 3, the second query asks for four values instead of forty. An
// unreachable device gives false and leaves the caller's list as it was.
bool DeviceLink::QueryCustomPaperSizes(std::vector<PaperEntry>& list) {
    if (!CheckReachable()) return false;
    list.clear();
    std::vector<SnmpRequestItem> items;
    SnmpResultList results;
    AddRowItems(items, kCustomSizeNamePrefix, 1, kCustomSizeRows, kNameLength);
    QueryObjects(items, results);

    // Only the requests start afresh. The results object is kept, because the last loop reads the
    // names as well as the sizes from it.
    items.clear();
    for (int row = 1; row <= kCustomSizeRows; ++row) {
        if (RowText(results, kCustomSizeNamePrefix, row, kNameLength).empty()) continue;
        items.emplace_back(RowOid(kCustomSizeWidthPrefix, row), kIntegerLength);
        items.emplace_back(RowOid(kCustomSizeHeightPrefix, row), kIntegerLength);
    }
    QueryObjects(items, results);

    for (int row = 1; row <= kCustomSizeRows; ++row) {
        PaperEntry entry;
        entry.kind = kPaperKindDeviceCustom;
        entry.paperId = settings::kCustomPaperId;
        const std::string name = RowText(results, kCustomSizeNamePrefix, row, kNameLength);
        // Cut to the size of the entry's name field, and the test below looks at this copy.
        settings::CopyUtf8Bounded(entry.name, name.c_str(), sizeof entry.name);
        FindIntegerAnswer(RowOid(kCustomSizeWidthPrefix, row), results, entry.width);
        FindIntegerAnswer(RowOid(kCustomSizeHeightPrefix, row), results, entry.length);
        if (entry.name[0] != '\0' && entry.width > 0 && entry.length > 0) list.push_back(entry);
    }
    // True even when no row qualified, so an empty list means that no usable custom size was
    // found.
    return true;
}

}  // namespace device
