/*
 * Derives the core driver's layout byte from the settings record and stores it in the DEVMODE's
 * core part. The decision is separate from the writing, so it can be had without a DEVMODE.
 */
#include "driver-shared/devmode/core_layout_flag.h"

#include <algorithm>

#include "driver-shared/devmode/core_private_part.h"
#include "settings/lists/pages/page_exception_loading.h"
#include "settings/record/core_data_fields.h"

namespace driver_shared {

namespace {

// LoadPageExceptions mode that keeps the entries' kinds and tabs as stored.
constexpr int kTabEntryPages = 2;

bool HoldsTabEntry(const settings::CoreData& record) {
    settings::PageExceptionList list;
    settings::LoadPageExceptions(record, list, kTabEntryPages);
    return std::any_of(list.entries.begin(), list.entries.end(),
                       [](const settings::PageException& entry) { return settings::IsTabKind(entry.kind); });
}

}  // namespace

std::uint8_t CoreLayoutFlagFor(const settings::CoreData& record) {
    namespace field = settings::field;
    if (settings::Get<field::Layout>(record) != 0 || settings::Get<field::NUpCount>(record) != 0) return 1;
    // The shift is tested first, so the page exceptions are loaded only when they can still decide
    // the answer.
    return settings::Get<field::TabImageShift>(record) == 0 && HoldsTabEntry(record) ? 1 : 0;
}

std::uint8_t UpdateCoreLayoutFlag(DEVMODEW* devmode, const settings::CoreData* record) {
    // The read only asks whether the byte lies in the part; an optional holding 0 still counts as
    // present.
    if (record == nullptr || !GetCorePrivateByte(devmode, kCoreLayoutFlagOffset)) return 0;
    const std::uint8_t flag = CoreLayoutFlagFor(*record);
    SetCorePrivateByte(devmode, kCoreLayoutFlagOffset, flag);
    return flag;
}

}  // namespace driver_shared
