// The user-interface library's tab-sheet export as the rendering plug-in
// binds it: its name, its type and the packed tab argument it takes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "settings/lists/tabs/tab_descriptor.h"
#include "settings/record/core_data.h"
#include "winapi/types.h"

namespace driver_shared {

inline constexpr char kCreateTabDocumentName[] = "CreateTabDocument";

// The tab argument: kind, tab set, flag and tab number, then the address of
// the tab's NUL-terminated UTF-8 text, packed: 12 bytes in the 64-bit build,
// 8 in the 32-bit one. Caller and library are of one build, so the call
// takes the size of its own build only.
inline constexpr std::size_t kTabArgumentTextOffset = 4;
inline constexpr std::size_t kTabArgumentSize = kTabArgumentTextOffset + sizeof(const char*);
static_assert(kTabArgumentSize == (sizeof(void*) == 8 ? 12 : 8));
using TabArgument = std::array<std::uint8_t, kTabArgumentSize>;

// The text must outlive the argument.
inline TabArgument EncodeTabArgument(const settings::TabDescriptor& tab, const char* text) {
    TabArgument argument{tab.kind, tab.tabSet, tab.flag, tab.number};
    std::memcpy(argument.data() + kTabArgumentTextOffset, &text, sizeof text);
    return argument;
}

// The four tab bytes and the text's address.
inline settings::TabDescriptor DecodeTabArgument(const std::uint8_t* argument, const char** text) {
    std::memcpy(text, argument + kTabArgumentTextOffset, sizeof *text);
    return {argument[0], argument[1], argument[2], argument[3], {}};
}

// Prints one tab sheet as a job of its own into the output file; non-zero
// when the spooler reported the job finished.
using CreateTabDocumentFunction = BYTE (*)(HANDLE printer, const char16_t* printerName, const char16_t* outputFile,
                                           const char16_t* documentName, DWORD mainJobId, std::int16_t orientation,
                                           int scale, std::size_t tabSize, const void* tab, std::size_t settingsSize,
                                           const settings::CoreData* settings, std::size_t privateOffset);

}  // namespace driver_shared
