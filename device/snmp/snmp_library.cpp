#include "device/snmp/snmp_library.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <clocale>
#include <string>

#include "settings/util/wide_text.h"
#include "winapi/system_info.h"

namespace device::snmp {
namespace {

constexpr char kApplicationName[] = "printer-driver";

std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

// The library logs through the callback list; nothing of it is kept (no
// log files anywhere, and a message may name a user).
int SwallowLogMessage(int, int, void*, void*) { return 0; }

// The library insists on a persistent folder (it makes a sub-folder there
// at start); ours lies in the machine's temporary folder and is never
// written otherwise.
std::string PrivatePersistentFolder() {
    char16_t buffer[1024] = {};
    const DWORD length = GetTempPathW(static_cast<DWORD>(std::size(buffer)), buffer);
    std::string folder = length > 0 && length < std::size(buffer) ? settings::WideToUtf8Text(buffer) : "";
    if (folder.empty()) folder = "/tmp/";
    if (folder.back() != '/') folder += '/';
    return folder + "snmp-client";
}

void InitialiseLibrary() {
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    const std::string persistent = PrivatePersistentFolder();
    set_persistent_directory(persistent.c_str());
    const std::string noMibs = persistent + "/no-mibs";
    netsnmp_set_mib_directory(noMibs.c_str());
    static char mibsOff[] = "mibs :";
    netsnmp_config_remember(mibsOff);
    snmp_disable_stderrlog();
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, SwallowLogMessage, nullptr);
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_CALLBACK, LOG_DEBUG);
    // The library's start sets the character-type locale for the whole
    // process; the process keeps its own.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string savedLocale = current != nullptr ? current : "C";
    init_snmp(kApplicationName);
    std::setlocale(LC_CTYPE, savedLocale.c_str());
}

}  // namespace

SnmpLibraryLock::SnmpLibraryLock() : guard_(LibraryMutex()) {
    static const bool initialised = (InitialiseLibrary(), true);
    (void)initialised;
}

}  // namespace device::snmp
