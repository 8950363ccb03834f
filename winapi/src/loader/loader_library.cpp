// Loading and unloading modules and finding their exports.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/short_names.h"
#include "last_error_result.h"
#include "loader/module_table.h"
#include "machine/machine_layout.h"
#include "paths/native_path.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// On failure the path is empty, and SearchBareName passes over empty folders.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The folder's entry of that name, compared without regard to ASCII case
// as Windows file names are.
std::filesystem::path EntryNamed(const std::filesystem::path& folder, const std::string& name) {
    // The exact spelling wins over entries that differ only in case, and it spares reading the
    // folder.
    if (IsFile(folder / name)) return folder / name;
    const std::optional<std::u16string> wanted = WideFromUtf8(name);
    std::error_code error;
    // A folder that cannot be opened gives an empty range, so it counts as having no such entry.
    // Names that do not convert from UTF-8 never match.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<std::u16string> candidate = WideFromUtf8(entry.path().filename().string());
        if (wanted && candidate && store::SameName(*candidate, *wanted) && IsFile(entry.path())) return entry.path();
    }
    return {};
}

// A bare name is looked for in the program's folder, then in the system
// and Windows folders; a name without extension means a ".dll".
std::filesystem::path SearchBareName(std::string name) {
    // A dot anywhere counts as an extension: "foo" becomes "foo.dll", while "foo.drv" and
    // "my.plugin" stay as they are.
    if (name.find('.') == std::string::npos) name += ".dll";
    std::vector<std::filesystem::path> folders{ProgramFolder()};
    MachineLayout layout;
    // When the layout cannot be opened, only the program's folder is searched.
    if (OpenMachineLayout(layout) == ERROR_SUCCESS) {
        folders.push_back(layout.SystemFolder());
        folders.push_back(layout.WindowsFolder());
    }
    for (const std::filesystem::path& folder : folders) {
        if (folder.empty()) continue;
        if (std::filesystem::path found = EntryNamed(folder, name); !found.empty()) return found;
    }
    return {};
}

struct ModuleFile {
    std::filesystem::path named;   // as the caller named it: what GetModuleFileNameW tells
    std::filesystem::path opened;  // the file itself, short 8.3 components expanded
};

ModuleFile ModuleFileOf(const std::string& native) {
    // Only a name without any slash is searched for; anything else is resolved against the current
    // directory.
    if (native.find('/') == std::string::npos) {
        const std::filesystem::path found = SearchBareName(native);
        return {found, found};
    }
    std::error_code error;
    const std::filesystem::path named = std::filesystem::absolute(native, error).lexically_normal();
    if (error) return {};
    if (IsFile(named)) return {named, named};
    // A path that is not a file as written may contain short components. If it cannot be expanded,
    // `opened` stays empty and LoadLibraryW reports ERROR_MOD_NOT_FOUND, while `named` keeps the
    // caller's spelling for a successful load.
    return {named, PathInForm(named, PathForm::Long).value_or(std::filesystem::path())};
}

// Tells a module that it was loaded or is about to go.
BOOL CallDllMain(HMODULE module, DWORD reason) {
    // OwnSymbol keeps this from finding the DllMain of a library that the module depends on. A
    // module without one counts as having agreed to load.
    void* entry = OwnSymbol(module, "DllMain");
    if (entry == nullptr) return TRUE;
    return reinterpret_cast<DllMainFunction>(entry)(reinterpret_cast<HINSTANCE>(module), reason, nullptr);
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
    const std::optional<std::string> native = NativePath(fileName);
    if (!native || native->empty()) return FailWith<HMODULE>(ERROR_INVALID_PARAMETER, nullptr);
    const ModuleFile file = ModuleFileOf(*native);
    if (file.opened.empty() || !IsFile(file.opened)) return FailWith<HMODULE>(ERROR_MOD_NOT_FOUND, nullptr);

    // Held over the linker call, the table and DllMain, so that no other thread using this lock
    // sees a module half loaded. The lock is recursive, so DllMain may load libraries on the same
    // thread.
    std::lock_guard lock(LoaderLock());
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the module's symbols from resolving those of libraries loaded later.
    auto* const module = static_cast<HMODULE>(dlopen(file.opened.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (module == nullptr) return FailWith<HMODULE>(ERROR_BAD_EXE_FORMAT, nullptr);
    // dlopen returns the same handle for a file that is already open and raises the linker's own
    // count. After a second load the table counts 2 and the linker is back at 1, so the single
    // dlclose in FreeLibrary is enough. DllMain is not called again.
    if (AddModuleReference(module)) {
        dlclose(module);  // the table holds one reference of the dynamic linker per module
        return module;
    }
    // Entered before DllMain runs, so the module can already be found by handle, name or address
    // during its own attach call.
    InsertModule(module, file.named.string());
    if (!CallDllMain(module, DLL_PROCESS_ATTACH)) {
        // A module that refuses to attach is still told to detach, and this must come before
        // dlclose unmaps its code.
        CallDllMain(module, DLL_PROCESS_DETACH);
        ReleaseModule(module);
        dlclose(module);
        return FailWith<HMODULE>(ERROR_DLL_INIT_FAILED, nullptr);
    }
    return module;
}

BOOL FreeLibrary(HMODULE module) {
    std::lock_guard lock(LoaderLock());
    if (!IsLoadedModule(module)) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // Only the last reference leads to the detach call and dlclose. The table entry is already
    // gone by then, so DllMain can no longer look up its own module through the table.
    if (ReleaseModule(module)) {
        CallDllMain(module, DLL_PROCESS_DETACH);
        dlclose(module);
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    constexpr std::uintptr_t kLargestOrdinal = 0xFFFF;
    // On Windows a value this small is an ordinal and not a pointer to a name. Lookup here goes by
    // name only, so ordinals are reported as not found; the test also catches null before dlsym
    // could read it.
    if (reinterpret_cast<std::uintptr_t>(procName) <= kLargestOrdinal) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard lock(LoaderLock());
    if (!IsLoadedModule(module)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A name exported only by one of the module's dependencies is not found.
    void* symbol = OwnSymbol(module, procName);
    if (symbol == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(symbol);
}
