/*
 * Runs the two steps that follow the adding of a printer, both as best effort: a library that does
 * not load or lacks the export is skipped, and no failure reaches the caller. AddPrinterAndNotify
 * calls the profile step first and the hook step last. Each library is loaded, asked for one
 * export by name, called at most once and freed before the next one is taken.
 */
#include "installer/ports/printer_hooks.h"

#include "installer/system/system_library.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"

namespace installer {

namespace {

// Both take three wide texts; their results are not used.
using AssociateColorProfile = BOOL (*)(const char16_t* machineName, const char16_t* profileName,
                                       const char16_t* deviceName);
using DriverHook = BOOL (*)(const char16_t* printerName, const char16_t* model, const char16_t* infPath);

void AssociateOneProfile(const std::u16string& profile, const std::u16string& printerName) {
    HMODULE library = nullptr;
    if (LoadSystemLibrary(library, u"mscms.dll", kLoadFromSystemFolders) == nullptr) return;
    const auto associate =
        reinterpret_cast<AssociateColorProfile>(GetProcAddress(library, "AssociateColorProfileWithDeviceW"));
    if (associate != nullptr) associate(nullptr, profile.c_str(), printerName.c_str());
    FreeLibrary(library);
}

}  // namespace

void AssociateColorProfiles(const ProfileList& profiles, const std::u16string& printerName, std::int32_t osClass) {
    if (osClass < 2) return;
    // Loading libraries and looking up exports can change the thread's last error, so it is saved
    // before the loop and put back after it.
    const DWORD lastError = GetLastError();
    for (const std::u16string& profile : profiles) AssociateOneProfile(profile, printerName);
    SetLastError(lastError);
}

void RunDriverHooks(const char16_t* dependentFiles, const std::u16string& printerName, const std::u16string& model,
                    const std::u16string& infPath) {
    if (dependentFiles == nullptr) return;
    // Steps over one path and its terminator: "a.dll" has 5 characters, so the next path starts 6
    // further on.
    for (const char16_t* file = dependentFiles; *file != u'\0'; file += std::u16string_view(file).size() + 1) {
        HMODULE library = LoadLibraryW(file);
        if (library == nullptr) continue;
        const auto hook = reinterpret_cast<DriverHook>(GetProcAddress(library, "DWERN_Init_Version_1"));
        if (hook != nullptr) hook(printerName.c_str(), model.c_str(), infPath.c_str());
        FreeLibrary(library);
    }
}

}  // namespace installer
