/*
 * Finds out which optional units a device has and turns the answer into a consistent set of
 * installed options. Three unit words are gathered, through a PJL job on a USB port or as SNMP
 * integers otherwise, then mapped onto the option bytes and fitted to a valid combination. A
 * refresh runs all this on a copy, so a failed query leaves the application's options alone, and
 * it announces the units that changed only after storing the new set.
 */
#include "device/queries/installed_options_query.h"

#include <string>
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_objects.h"
#include "device/queries/pjl_option_query.h"
#include "device/queries/unit_words.h"
#include "settings/defaults/default_record.h"
#include "settings/platform/locale_defaults.h"

namespace device {
namespace {

using settings::InstallableOptions;
using settings::InstalledUnit;

constexpr int kPunchDetailRows = 4;

// The identity object alone decides whether the device answered. Missing punch details or a
// missing second word count as 0, which reads as no such units.
bool QueryUnitWordsOverSnmp(DeviceLink& link, UnitWords& words) {
    std::int32_t w1 = 0;
    if (!link.GetInteger(kIdentityOid, w1)) return false;
    words.w1 = static_cast<std::uint32_t>(w1);
    words.w3 = link.QueryPunchDetails();
    std::int32_t w2 = 0;
    words.w2 = link.GetInteger(kSecondUnitWordOid, w2) ? static_cast<std::uint32_t>(w2) : 0;
    return true;
}

// Each unit in turn counts as the one that changed; only what the search
// does to the units matters, not the scratch settings.
void FitToUnitCombination(DeviceQueryApplication& application, InstallableOptions& options) {
    settings::CoreData scratch = settings::DefaultCoreData();
    for (std::size_t byte = 1; byte < settings::kInstallableOptionsSize; ++byte) {
        application.FitInstallableOptions(scratch, options, static_cast<InstalledUnit>(byte));
    }
}

}  // namespace

std::uint32_t DeviceLink::QueryPunchDetails() {
    std::vector<SnmpRequestItem> items;
    for (int row = 1; row <= kPunchDetailRows; ++row) {
        items.emplace_back(JoinOid(kPunchDetailPrefix, std::to_string(row)), kIntegerLength);
    }
    SnmpResultList results;
    if (!QueryObjects(items, results)) return 0;
    std::uint32_t details = 0;
    for (const SnmpRequestItem& item : items) {
        std::int32_t value = 0;
        // The rows are merged bit by bit: answers of 0x10 and 0x20 give 0x30, and a row without an
        // answer adds nothing.
        if (FindIntegerAnswer(item.oid, results, value)) details |= static_cast<std::uint32_t>(value);
    }
    return details;
}

bool QueryInstalledOptions(DeviceQueryApplication* application, InstallableOptions* options) {
    if (application == nullptr || options == nullptr) return false;
    DeviceLink& link = application->Link();
    const bool usbPort = link.portKind == kUsbPortKind;
    // A printer on a USB port is reached by its printer name, so an empty host rules out only the
    // SNMP path.
    if (link.host.empty() && !usbPort) return false;
    UnitWords words;
    // The PJL query takes its words in the order w1, w3, w2. All three have the same type, so a
    // swap would still compile and would mix up the units.
    const bool answered = usbPort ? PjlOptionQuery(application->PrinterName(), words.w1, words.w3, words.w2)
                                  : QueryUnitWordsOverSnmp(link, words);
    if (!answered) return false;
    MapUnitWords(words, settings::LocaleUsesInches(), *options);
    FitToUnitCombination(*application, *options);
    return true;
}

bool RefreshInstalledOptions(DeviceQueryApplication* application) {
    if (application == nullptr) return false;
    const InstallableOptions old = application->InstalledOptions();
    InstallableOptions working = old;
    if (!QueryInstalledOptions(application, &working)) return false;
    // The whole set is stored before the first handler runs, so a handler that reads the installed
    // options does not meet a mix of old and new units. The loop compares two local copies, so
    // changes made by a handler do not alter which units are announced.
    application->InstalledOptions() = working;
    for (std::size_t byte = 1; byte < settings::kInstallableOptionsSize; ++byte) {
        const auto unit = static_cast<InstalledUnit>(byte);
        if (working[unit] != old[unit]) application->SetInstalled(unit, working[unit], kChangeScopeFromDevice);
    }
    return true;
}

}  // namespace device
