/*
 * Lists the names of the local printers and opens a printer by name through the spooler. The
 * listing asks for the needed size first, then fetches the records and copies the names out of
 * them.
 */
#include "settings/platform/local_printers.h"

#include <cstring>

#include "settings/platform/heap_copies.h"
#include "settings/platform/os_class.h"
#include "winapi/kernel.h"

namespace settings {

namespace {

// Both levels begin with the name.
template <class Info>
std::vector<std::u16string> NamesAt(const HeapArray<std::uint8_t>& buffer, DWORD count) {
    // The name pointers in the records lead into the same buffer, so the names are copied while it
    // is still alive. The loop condition also stops at a record that would not fit in the buffer,
    // whatever count says.
    std::vector<std::u16string> names;
    for (DWORD i = 0; i < count && (i + 1) * sizeof(Info) <= buffer.count; ++i) {
        Info info;
        std::memcpy(&info, buffer.data + i * sizeof(Info), sizeof info);
        if (info.pPrinterName != nullptr) names.emplace_back(info.pPrinterName);
    }
    return names;
}

}  // namespace

std::vector<std::u16string> LocalPrinterNames() {
    const DWORD level = GetOsClass() == kOsClassWindows9x ? 5 : 4;
    DWORD needed = 0;
    DWORD count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, level, nullptr, 0, &needed, &count);
    // The extra byte keeps the request above zero when the spooler needs nothing. If the list
    // outgrows the buffer between the two calls, the second one fails and the result is empty.
    HeapArray<std::uint8_t> buffer = MakeZeroedByteArray(static_cast<std::uint64_t>(needed) + 1);
    if (buffer.data == nullptr ||
        !EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, level, buffer.data, needed + 1, &needed, &count)) {
        return {};
    }
    return level == 5 ? NamesAt<PRINTER_INFO_5W>(buffer, count) : NamesAt<PRINTER_INFO_4W>(buffer, count);
}

HANDLE OpenPrinterNamed(const char16_t* name, bool useAccess, DWORD& lastError) {
    HeapArray<char16_t> copy = MakeWideStringCopy(name);
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, useAccess ? PRINTER_ACCESS_USE : PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!OpenPrinterW(copy.data, &printer, &defaults)) printer = nullptr;
    // Read straight after the open, before freeing the name copy can change it.
    lastError = GetLastError();
    return printer;
}

}  // namespace settings
