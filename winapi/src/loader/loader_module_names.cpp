// The file a module was loaded from, and finding a loaded module.
#include <filesystem>
#include <system_error>

#include "loader/module_table.h"
#include "paths/native_path.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

std::string ProgramPath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    std::string path;
    // A null module means the program itself, which is not in the module table and so needs no
    // lock.
    if (module == nullptr) {
        path = ProgramPath();
    } else {
        std::lock_guard lock(LoaderLock());
        // A module that is not in the table gives an empty path, which ends as ERROR_MOD_NOT_FOUND
        // below.
        path = ModulePath(module);
    }
    const std::optional<std::u16string> wide = path.empty() ? std::nullopt : WidePath(path);
    if (!wide) {
        SetLastError(module == nullptr ? ERROR_FILE_NOT_FOUND : ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // The size includes the terminator, but the result on success does not. A path of 10 units
    // needs a size of 11 and returns 10; with a size of 8 the caller gets 7 units, a terminator,
    // the result 8 and ERROR_INSUFFICIENT_BUFFER.
    if (wide->size() + 1 > size) {
        wide->copy(fileName, size - 1);
        fileName[size - 1] = u'\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    wide->copy(fileName, wide->size());
    fileName[wide->size()] = u'\0';
    return static_cast<DWORD>(wide->size());
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module) {
    if (module == nullptr || moduleName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard lock(LoaderLock());
    HMODULE found = nullptr;
    // With this flag moduleName is an address inside the module and is not read as text.
    if (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
        found = ModuleAt(moduleName);
    } else if (const std::optional<std::string> name = NativePath(moduleName)) {
        found = ModuleNamed(*name);
    }
    *module = found;
    // The caller's handle has already been set to null at this point.
    if (found == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    // Counted under the same lock as the search, so no other thread can free the module in
    // between. The caller then owes one FreeLibrary.
    if ((flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) == 0) AddModuleReference(found);
    return TRUE;
}
