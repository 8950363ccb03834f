/*
 * Asks the spooler for a printer's driver record and turns the paths in it into native ones. Both
 * readers call GetPrinterDriverW twice, first for the size and then for the content. The record's
 * strings lie in the same buffer as its structure, so they are copied out before the buffer goes.
 */
#include "hosts/ps-driver-ui/driver_files.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "winapi/spooler.h"

namespace psdriverui {

namespace {

constexpr char16_t kPluginSuffix[] = u"_ui.dll";

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char16_t a, char16_t b) {
                          // Only the letters A to Z are folded, which is enough for the ASCII
                          // suffix, so "X_UI.DLL" matches as well.
                          auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
                          return lower(a) == lower(b);
                      });
}

}  // namespace

std::filesystem::path NativeDriverFilePath(std::u16string_view recordPath) {
    std::u16string native(recordPath);
    std::replace(native.begin(), native.end(), u'\\', u'/');
    return native;
}

std::optional<PrinterDriverFiles> ReadPrinterDriverFiles(HANDLE printer) {
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !GetPrinterDriverW(printer, nullptr, 3, buffer.data(), needed, &needed)) return std::nullopt;
    const auto* driver = reinterpret_cast<const DRIVER_INFO_3W*>(buffer.data());
    PrinterDriverFiles files;
    // A null path in the record becomes an empty string, which the check at the end treats as a
    // missing file.
    const auto native = [](LPCWSTR path) {
        return path != nullptr ? NativeDriverFilePath(path).u16string() : std::u16string();
    };
    files.ppd = native(driver->pDataFile);
    files.configModule = native(driver->pConfigFile);
    // The dependent files are one block of terminated strings closed by an empty one, such as
    // "a.dll", "b_ui.dll", "". Each step skips a name and its terminator.
    for (LPCWSTR file = driver->pDependentFiles; file != nullptr && *file != u'\0';
         file += std::u16string_view(file).size() + 1) {
        // When several names have the suffix, the last one in the list is taken.
        if (EndsWithIgnoringCase(file, kPluginSuffix)) files.plugin = native(file);
    }
    // The configuration module may be missing; the PPD and the plug-in may not.
    if (files.ppd.empty() || files.plugin.empty()) return std::nullopt;
    return files;
}

std::optional<std::filesystem::path> ReadPrinterPpdFile(HANDLE printer) {
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    // A size below the fixed structure cannot hold the fields read below, so it counts as no
    // driver.
    if (needed < sizeof(DRIVER_INFO_2W)) return std::nullopt;
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterDriverW(printer, nullptr, 2, buffer.data(), needed, &needed)) return std::nullopt;
    const auto* driver = reinterpret_cast<const DRIVER_INFO_2W*>(buffer.data());
    if (driver->pDataFile == nullptr || *driver->pDataFile == u'\0') return std::nullopt;
    return NativeDriverFilePath(driver->pDataFile);
}

}  // namespace psdriverui
