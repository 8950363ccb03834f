// The files installed beside a module of this system. They share one base
// name: the user-interface plug-in is "<base>_ui.dll", the rendering
// plug-in "<base>_ps.dll", the user-interface library "<base>.dll", the help
// file "<base>.chm", the language file "<base>.lng" and the optional
// notifier "<base>_n.dll".
#pragma once

#include <cstdint>

#include "winapi/loader.h"

namespace settings {

enum SiblingKind : std::uint32_t {
    kSiblingUserInterfacePlugin = 0,   // "_ui.dll"
    kSiblingHelpFile = 1,              // ".chm"
    kSiblingRenderingPlugin = 2,       // "_ps.dll"
    kSiblingUmpdModule = 3,            // "_umpd.dll", not delivered by this system
    kSiblingUserInterfaceLibrary = 4,  // ".dll"
    kSiblingPclModule = 5,             // "_pcl.dll", not delivered by this system
    kSiblingLanguageFile = 6,          // ".lng"
    kSiblingNotifierModule = 7,        // "_n.dll"
};

// The full path of the sibling of `kind` of the module, in its long form,
// into `buffer` of `capacity` characters with its terminator. False for a
// module whose path does not end in "dll" (any case), for an unknown kind,
// or when the path does not fit.
bool SiblingFilePath(HMODULE module, std::uint32_t kind, char16_t* buffer, std::uint32_t capacity);

}  // namespace settings
