#include "installer/system/os_class.h"

#include "settings/platform/os_class.h"
#include "winapi/system_info.h"

namespace installer {

std::int32_t ClassifyOsVersion() {
    // The result of GetVersionExW is not looked at: a failed call leaves
    // the zeroed record, which classifies as Windows 9x.
    static const OSVERSIONINFOEXW version = [] {
        OSVERSIONINFOEXW record{};
        record.dwOSVersionInfoSize = sizeof record;
        GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&record));
        return record;
    }();
    return settings::OsClassFromVersion(version);
}

}  // namespace installer
