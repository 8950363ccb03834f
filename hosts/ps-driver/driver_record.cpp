/*
 * Finds a printer's render plug-in by searching the dependent files of its driver record for a
 * name suffix. One function works on a handle the caller keeps open and returns the name as the
 * record has it; the other opens the printer itself and turns that name into a native path.
 */
#include "hosts/ps-driver/driver_record.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "hosts/ps-driver-ui/driver_files.h"
#include "winapi/spooler.h"

namespace psdriver {

namespace {

constexpr std::u16string_view kRenderPluginSuffix = u"_ps.dll";

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view end) {
    // The length test comes first, so the iterator never moves before the start of text.
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char16_t a, char16_t b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace

std::u16string RenderPluginOf(HANDLE printer) {
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    // A failed size query leaves needed too small and stops here, before the second call.
    if (needed < sizeof(DRIVER_INFO_3W) || !GetPrinterDriverW(printer, nullptr, 3, buffer.data(), needed, &needed)) {
        return {};
    }
    const auto* driver = reinterpret_cast<const DRIVER_INFO_3W*>(buffer.data());
    // The list is a run of terminated strings closed by an empty one. After "a.dll" the pointer
    // moves on 6 characters to the next name; the first match wins.
    for (LPCWSTR file = driver->pDependentFiles; file != nullptr && *file != u'\0';
         file += std::u16string_view(file).size() + 1) {
        if (EndsWithIgnoringCase(file, kRenderPluginSuffix)) return file;
    }
    return {};
}

std::u16string RenderPluginOfPrinter(const std::u16string& printerName) {
    std::u16string name = printerName;
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW(name.data(), &printer, &access)) return {};
    const std::u16string plugin = RenderPluginOf(printer);
    ClosePrinter(printer);
    // An empty name stays empty, so a caller can still tell that no plug-in was found.
    return plugin.empty() ? plugin : psdriverui::NativeDriverFilePath(plugin).u16string();
}

}  // namespace psdriver
