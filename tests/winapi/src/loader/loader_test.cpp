/*
 * Loads copies of a small probe module and checks how the loader counts references, finds exports,
 * names modules and searches the machine folders. The fixture gives each test a temporary machine
 * root, and copies under new names keep one test's loaded module from being mistaken for
 * another's. The last test goes through the spooler instead, which loads a printer's configuration
 * module and passes calls on to it.
 */
#include "winapi/loader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace {

const std::filesystem::path kProbe = LOADER_PROBE_PATH;

using AnswerFunction = int (*)();
using ObserveFunction = void (*)(void (*)());

// Global because the probe accepts a plain function pointer, which cannot carry state of its own.
int g_detachCount = 0;
void CountDetach() { ++g_detachCount; }

// Uses the returned length rather than the terminator; a null module names the running program.
std::u16string ModuleFileName(HMODULE module) {
    char16_t path[1024];
    const DWORD length = GetModuleFileNameW(module, path, 1024);
    return std::u16string(path, length);
}

// A missing export comes back as null, so call the result directly only for names the probe is
// known to export.
template <class Function>
Function ExportOf(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(GetProcAddress(module, name));
}

class Loader : public testing::Test {
protected:
    // A copy of the probe module under another name, so a test loads a
    // module no other test has loaded.
    std::filesystem::path copyProbe(const std::filesystem::path& to) {
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(kProbe, to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }

    testing_support::TemporaryMachineRoot root;
};

// Two loads give one handle with two references and a single attach. The first FreeLibrary leaves
// the module answering, the second detaches it, and a third is refused because the handle is no
// longer valid.
TEST_F(Loader, LoadsAModuleOnceAndUnloadsItWithTheLastReference) {
    const std::u16string path = copyProbe(root.path() / "counted.dll").u16string();
    HMODULE first = LoadLibraryW(path.c_str());
    ASSERT_NE(first, nullptr) << GetLastError();
    HMODULE second = LoadLibraryW(path.c_str());
    EXPECT_EQ(second, first);
    EXPECT_EQ(ExportOf<AnswerFunction>(first, "ProbeAttachCount")(), 1);
    ExportOf<ObserveFunction>(first, "ProbeObserveDetach")(CountDetach);

    g_detachCount = 0;
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(g_detachCount, 0);
    EXPECT_EQ(ExportOf<AnswerFunction>(second, "ProbeAnswer")(), 42);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(g_detachCount, 1);
    EXPECT_FALSE(FreeLibrary(second));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(Loader, FindsOnlyTheModulesOwnExportsByName) {
    HMODULE module = LoadLibraryW(kProbe.u16string().c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "ProbeAnswer"), nullptr);
    // The third entry passes the ordinal 1 in place of a name, and the last uses a handle that no
    // load returned.
    const struct {
        HMODULE module;
        LPCSTR name;
        DWORD error;
    } refusals[] = {
        {module, "getenv", ERROR_PROC_NOT_FOUND},  // a symbol of a library the module uses
        {module, "NoSuchExport", ERROR_PROC_NOT_FOUND},
        {module, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(1)), ERROR_PROC_NOT_FOUND},
        {reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x1234)), "ProbeAnswer", ERROR_INVALID_HANDLE},
    };
    for (const auto& refusal : refusals) {
        // Cleared so that an error left by the previous entry cannot satisfy the check.
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(refusal.module, refusal.name), nullptr);
        EXPECT_EQ(GetLastError(), refusal.error);
    }
    FreeLibrary(module);
}

TEST_F(Loader, NamesTheModuleFileAndFindsTheModuleOfAnAddress) {
    HMODULE module = LoadLibraryW(kProbe.u16string().c_str());
    ASSERT_NE(module, nullptr);
    const std::u16string path = kProbe.u16string();
    EXPECT_EQ(ModuleFileName(module), path);

    char16_t cut[10];
    SetLastError(0);
    // A cut path fills the buffer: nine characters and the terminator, with the buffer size of 10
    // returned.
    EXPECT_EQ(GetModuleFileNameW(module, cut, 10), 10u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::u16string(cut), path.substr(0, 9));

    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ModuleFileName(nullptr), program.u16string());

    const auto address = reinterpret_cast<LPCWSTR>(ExportOf<AnswerFunction>(module, "ProbeAnswer"));
    HMODULE found = nullptr;
    // The flag leaves the reference count alone, so the single FreeLibrary at the end is enough.
    ASSERT_TRUE(GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, address, &found));
    EXPECT_EQ(found, module);
    // The counter lives in the test program, and its address is not accepted as belonging to a
    // loaded module.
    EXPECT_FALSE(
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&g_detachCount), &found));
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    FreeLibrary(module);
}

TEST_F(Loader, LooksForBareNamesInTheMachineFoldersOnly) {
    copyProbe(root.path() / "Windows/System32/sysprobe.dll");
    copyProbe(root.path() / "Windows/winprobe.dll");
    // Present but not loadable, which must give a different error from a name that is not found.
    std::ofstream(root.path() / "Windows/System32/text.dll") << "not a module";

    HMODULE system = LoadLibraryW(u"sysprobe.dll");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(ModuleFileName(system), (root.path() / "Windows/System32/sysprobe.dll").u16string());
    // Other letter case, a missing extension and a full path with backslashes all lead to the
    // module already loaded.
    HMODULE otherCase = LoadLibraryW(u"SysProbe.DLL");
    EXPECT_EQ(otherCase, system);
    HMODULE withoutExtension = LoadLibraryW(u"sysprobe");
    EXPECT_EQ(withoutExtension, system);
    const std::u16string backslashed = root.path().u16string() + u"\\Windows\\System32\\sysprobe.dll";
    EXPECT_EQ(LoadLibraryW(backslashed.c_str()), system);

    HMODULE windows = LoadLibraryW(u"winprobe.dll");
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(ModuleFileName(windows), (root.path() / "Windows/winprobe.dll").u16string());

    EXPECT_EQ(LoadLibraryW(u"nowhere.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(LoadLibraryW(u"text.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_BAD_EXE_FORMAT);
    // The list has system twice because the load by full path took a reference too: four for
    // sysprobe.dll and one for winprobe.dll.
    for (HMODULE module : {system, otherCase, withoutExtension, system, windows}) FreeLibrary(module);
}

TEST_F(Loader, AModuleThatRefusesToStartIsNotLoaded) {
    const std::u16string path = copyProbe(root.path() / "refusing.dll").u16string();
    ::setenv("LOADER_PROBE_REFUSE_ATTACH", "1", 1);
    HMODULE module = LoadLibraryW(path.c_str());
    // Saved at once, before restoring the environment can disturb it. The variable is removed
    // ahead of the checks so that later loads are not refused.
    const DWORD error = GetLastError();
    ::unsetenv("LOADER_PROBE_REFUSE_ATTACH");
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(error, ERROR_DLL_INIT_FAILED);
}

TEST_F(Loader, TheSpoolerAsksTheDriversConfigurationModule) {
    testing_support::AddTestPrinter(u"Office", winapi::PrinterUserAccess::Use, kProbe.u16string());
    std::u16string office = u"Office";
    // Without buffers and with mode 0 the call only reports the size needed, which the next step
    // allocates.
    EXPECT_EQ(DocumentPropertiesW(nullptr, nullptr, office.data(), nullptr, nullptr, 0), 236);

    // Filled with 0xEE so that the values checked below must have been written by the call.
    std::vector<BYTE> devMode(236, 0xEE);
    HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    // The printer is given by handle alone here, and its name still reaches the module.
    EXPECT_EQ(DocumentPropertiesW(nullptr, printer, nullptr, reinterpret_cast<PDEVMODEW>(devMode.data()), nullptr,
                                  DM_OUT_BUFFER),
              IDOK);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(devMode.data())), u"Office");
    // The probe leaves the mode it was called with in the last byte, showing that the flag was
    // passed on.
    EXPECT_EQ(devMode.back(), DM_OUT_BUFFER);
    ClosePrinter(printer);

    char16_t output[64] = {};
    EXPECT_EQ(DeviceCapabilitiesW(u"Office", u"IP_192.0.2.7", 16, output, nullptr), 1016);
    EXPECT_EQ(std::u16string(output), u"Office");

    // Both failures return -1, so the last error has to tell an unknown printer from one whose
    // module cannot be found.
    EXPECT_EQ(DeviceCapabilitiesW(u"Nobody", u"", 16, nullptr, nullptr), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    testing_support::AddTestPrinter(u"Broken", winapi::PrinterUserAccess::Use, u"/nowhere/config.dll");
    EXPECT_EQ(DeviceCapabilitiesW(u"Broken", u"", 16, nullptr, nullptr), -1);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

}  // namespace
