/*
 * Answers whether a printer opens with full access, by trying it once and remembering the result
 * under the printer's name.
 */
#include "settings/platform/printer_admin_access.h"

#include <map>
#include <mutex>
#include <string>

#include "settings/platform/printer_handle.h"

namespace settings {

namespace {

bool OpensWithFullAccess(const char16_t* printerName) {
    PrinterHandle printer;
    printer.Open(printerName, kPrinterFullAccess);
    // Must be read before Close, which drops the handle and the information it tests.
    const bool granted = printer.IsUsable();
    printer.Close();
    return granted;
}

}  // namespace

bool HasPrinterAdminAccess(const char16_t* printerName) {
    static std::mutex mutex;
    static std::map<std::u16string, bool> answers;
    // Null and the empty name share one entry.
    const std::u16string name = printerName != nullptr ? printerName : u"";
    // The spooler is asked under the lock, so each name is asked once.
    std::lock_guard lock(mutex);
    // Refusals are remembered too, so access granted later goes unseen in this process. The lock
    // also makes calls for other names wait while a printer is being opened.
    if (const auto known = answers.find(name); known != answers.end()) return known->second;
    const bool granted = OpensWithFullAccess(printerName);
    answers.emplace(name, granted);
    return granted;
}

}  // namespace settings
