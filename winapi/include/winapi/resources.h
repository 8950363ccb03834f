// The resources of a module: dialog templates, strings and other blocks
// that a module carries beside its code.
//
// A module of this system is an ELF object, which has no resource section;
// it carries its resources as one table, which the build writes from the
// files of resources/, and which registers itself while the module is
// loaded (a winapi::ResourceDirectoryRegistration beside the table). A
// module's table is the registered one that lies in the module's file: no
// symbol names it, so the tables of a program and of the modules it loads
// never share a name. Each entry names its type and
// its name (an identifier, MAKEINTRESOURCEW, or a text) and points to its
// bytes. Dialog templates (RT_DIALOG) are DLGTEMPLATEEX or DLGTEMPLATE
// images; a string (RT_STRING) is one entry per string identifier holding
// its UTF-16 characters without terminator, rather than the blocks of 16
// strings a Windows resource compiler makes.
#pragma once

#include "winapi/loader.h"
#include "winapi/types.h"

inline constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = HANDLE;

inline LPCWSTR MAKEINTRESOURCEW(WORD id) { return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(id)); }
inline bool IS_INTRESOURCE(LPCWSTR name) { return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0; }

inline LPCWSTR const RT_STRING = MAKEINTRESOURCEW(6);
inline LPCWSTR const RT_DIALOG = MAKEINTRESOURCEW(5);
inline LPCWSTR const RT_RCDATA = MAKEINTRESOURCEW(10);

struct WINAPI_RESOURCE {
    LPCWSTR type;
    LPCWSTR name;
    const void* data;
    DWORD size;
};

struct WINAPI_RESOURCE_DIRECTORY {
    DWORD count;
    const WINAPI_RESOURCE* entries;
};

namespace winapi {

// Makes the table known for the object's lifetime, from the loading of the
// module that holds both to its unloading.
class ResourceDirectoryRegistration {
public:
    explicit ResourceDirectoryRegistration(const WINAPI_RESOURCE_DIRECTORY& directory);
    ~ResourceDirectoryRegistration();
    ResourceDirectoryRegistration(const ResourceDirectoryRegistration&) = delete;
    ResourceDirectoryRegistration& operator=(const ResourceDirectoryRegistration&) = delete;

private:
    const WINAPI_RESOURCE_DIRECTORY& directory_;
};

}  // namespace winapi

// Text names compare without regard to ASCII case. A null module means the
// program itself. A module without a table gives
// ERROR_RESOURCE_DATA_NOT_FOUND, a missing entry
// ERROR_RESOURCE_NAME_NOT_FOUND.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string `id` into the buffer, cut to capacity - 1 characters and
// terminated, and returns its length. A capacity of 0 stores a read-only
// pointer to the characters (not terminated) into the buffer as a pointer
// and returns the full length. 0 when the string does not exist.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int capacity);
