// What the pages use of the device's paper catalogue and tone curves, kept
// per user and printer, and the description of the output paper.
#pragma once

#include <cstdint>
#include <string>

#include "settings/record/core_data.h"
#include "ui/app/bindings/bound_choice.h"
#include "ui/app/device/device_list_records.h"

namespace kestrum {

class DeviceListsApp {
public:
    // The stored lists, read on first use; when nothing was ever stored,
    // fetched from the device once per embedding.
    virtual const PaperNames& GetLastPaperNames() = 0;
    virtual const ToneCurves& GetToneCurves() = 0;
    // Ask the device again: true when it answered, and the new lists are
    // stored (paper names keep the user's hidden marks by name); a device
    // that does not answer leaves the lists and the stored values as they
    // were.
    virtual bool RefreshLastPaperNames() = 0;
    virtual bool RefreshToneCurves() = 0;
    // Hides or shows the first paper of exactly that name (UTF-8).
    virtual void SetPaperNameShown(const std::string& name, bool shown) = 0;
    // Fills the tone-curve choice (which holds the fixed items of the
    // field's enumeration) with the curves, selects `valueName` and keeps
    // the items in step with the curves while the choice lives.
    virtual void BindToneCurveChoice(BoundChoice* choice, const void* toneCurveField, const char* valueName) = 0;
    // The output paper of the record (the live one when null): part 0 its
    // name and size, 1 its name only.
    virtual std::u16string DescribePaper(const settings::CoreData* record, std::int32_t part) = 0;

protected:
    ~DeviceListsApp() = default;
};

}  // namespace kestrum
