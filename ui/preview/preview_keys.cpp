// The field-list functions and the comparison of the image-shift keys.
#include "ui/preview/preview_keys.h"

#include "settings/record/byte_order.h"

namespace kestrum {

// Turns each PREVIEW_KEY entry of the included list into a function that appends the fields of
// that kind's key layout to a changed-field list. The image-shift keys get their own comparison,
// which looks only at the sign of each shift, so records differing just in how far they shift
// share one cached picture. All other bytes of those keys must match exactly.
#define PREVIEW_KEY(kind, bytes, fieldList)                                           \
    void fieldList(const settings::CoreData& record, rules::ChangedFieldList& list) { \
        preview_key_layouts::kind::AppendFields(record, list);                        \
    }
#include "ui/preview/preview_keys.def"

void DefaultPrintPreviewKey(PrintPreviewKey& key) { key = PrintPreviewKey(); }

namespace {

// Where the four shifts stand in the key, after the two type bytes.
constexpr std::size_t kFirstShiftOffset = 2;
constexpr std::size_t kShiftCount = 4;
// 2 + 4 * 4 = 18, the first byte after the shifts.
constexpr std::size_t kShiftsEnd = kFirstShiftOffset + 4 * kShiftCount;
static_assert(kShiftsEnd < preview_key_layouts::ShiftingPreview::kSize);

int Sign(std::int32_t value) { return (value > 0) - (value < 0); }

std::int32_t ShiftAt(const ShiftingPreviewKey& key, std::size_t i) {
    return static_cast<std::int32_t>(settings::LoadBigEndian32(&key.bytes[kFirstShiftOffset + 4 * i]));
}

}  // namespace

bool ShiftingKeysEqual(const ShiftingPreviewKey& a, const ShiftingPreviewKey& b) noexcept {
    if (&a == &b) return true;
    if (std::memcmp(&a.bytes[kShiftsEnd], &b.bytes[kShiftsEnd], a.bytes.size() - kShiftsEnd) != 0) return false;
    if (std::memcmp(&a.bytes[0], &b.bytes[0], kFirstShiftOffset) != 0) return false;
    // Shifts of 5 and 300 count as equal, 5 and 0 do not.
    for (std::size_t i = 0; i < kShiftCount; ++i)
        if (Sign(ShiftAt(a, i)) != Sign(ShiftAt(b, i))) return false;
    return true;
}

}  // namespace kestrum
