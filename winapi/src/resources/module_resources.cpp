// Finding a module's resources in the table it registered.
#include <dlfcn.h>

#include <algorithm>

#include "loader/module_table.h"
#include "resources/resource_directories.h"
#include "store/name_compare.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"

using namespace winapi;

namespace {

const WINAPI_RESOURCE_DIRECTORY* DirectoryOf(HMODULE module) {
    // The lock is held over both the module check and the directory lookup, so that they see the
    // same state of the module table.
    std::lock_guard lock(LoaderLock());
    if (module == nullptr) {
        // A null module means the main program, for which dlopen(nullptr) returns the handle. It
        // is static, so it is fetched only once.
        static HMODULE const program = static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
        module = program;
    } else if (!IsLoadedModule(module)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const WINAPI_RESOURCE_DIRECTORY* directory = RegisteredDirectoryOf(module);
    if (directory == nullptr) SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return directory;
}

// A name may be a small integer stored in the pointer itself, which must not be read as text. If
// either side is one, the pointers are compared as numbers, so an id never equals a string name.
bool SameResourceName(LPCWSTR a, LPCWSTR b) {
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
    return store::SameName(a, b);
}

const WINAPI_RESOURCE* FindEntry(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const WINAPI_RESOURCE_DIRECTORY* directory = DirectoryOf(module);
    if (directory == nullptr) return nullptr;
    const WINAPI_RESOURCE* end = directory->entries + directory->count;
    const WINAPI_RESOURCE* found = std::find_if(directory->entries, end, [&](const WINAPI_RESOURCE& entry) {
        return SameResourceName(entry.type, type) && SameResourceName(entry.name, name);
    });
    if (found != end) return found;
    // This second pass runs only after a miss, to tell an unknown type from a known type without
    // that name.
    const bool typeKnown = std::any_of(
        directory->entries, end, [&](const WINAPI_RESOURCE& entry) { return SameResourceName(entry.type, type); });
    SetLastError(typeKnown ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

}  // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    if (name == nullptr || type == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The handle is the address of the table entry itself, which is why LoadResource and
    // SizeofResource can ignore their module argument.
    return reinterpret_cast<HRSRC>(const_cast<WINAPI_RESOURCE*>(FindEntry(module, name, type)));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    if (resource == nullptr) return nullptr;
    return const_cast<void*>(reinterpret_cast<const WINAPI_RESOURCE*>(resource)->data);
}

LPVOID LockResource(HGLOBAL loaded) { return loaded; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
    return resource != nullptr ? reinterpret_cast<const WINAPI_RESOURCE*>(resource)->size : 0;
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int capacity) {
    // Ids must fit in 16 bits, as the cast to WORD below would otherwise turn 0x10001 into 1 and
    // find the wrong string.
    if (buffer == nullptr || id > 0xFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WINAPI_RESOURCE* entry = FindEntry(instance, MAKEINTRESOURCEW(static_cast<WORD>(id)), RT_STRING);
    if (entry == nullptr) {
        if (capacity > 0) buffer[0] = u'\0';
        return 0;
    }
    const auto* text = static_cast<const WCHAR*>(entry->data);
    const int length = static_cast<int>(entry->size / sizeof(WCHAR));
    // With a capacity of 0, `buffer` is really the address of a pointer. It receives the
    // resource's own text, uncopied, so the caller has to rely on the returned length and not on a
    // terminator.
    if (capacity == 0) {
        *reinterpret_cast<const WCHAR**>(buffer) = text;
        return length;
    }
    // One place is kept for the terminator: 5 characters into a capacity of 4 copies 3, ends the
    // text at index 3 and returns 3.
    const int copied = std::min(length, capacity - 1);
    std::copy_n(text, copied, buffer);
    buffer[copied] = u'\0';
    return copied;
}
