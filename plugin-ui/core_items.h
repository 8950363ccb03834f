// The list of the core driver's own settings that the plug-in's page does
// not carry, shown in the sheet's tree on the standard advanced page: the
// TrueType font handling and six settings kept in bytes of the core
// driver's private part (two of them only for printers that are not
// raw-only).
#pragma once

#include <optional>

#include "plugin-ui/document_sheet_context.h"

namespace varnel {

// Text ids of the core driver's user-interface module.
inline constexpr char16_t kDriverUiModule[] = u"PS5UI.DLL";

// The icon of the list and the caller version its sheet is given.
inline constexpr ULONG_PTR kCoreItemsIcon = 64062;

// Builds the list from the sheet's heap and hands it to the sheet; the
// sheet's answer, or nothing when the list cannot be allocated.
std::optional<LONG_PTR> AddCoreItems(DocumentSheetContext& context);

// The list's callback: applies the selections at apply-now and fits the
// tree into the page when it becomes active.
LONG OptItemCallback(PCPSUICBPARAM callback);

// The string of the core driver's user-interface module in a block of the
// heap; null when the module or the string is missing.
LPWSTR LoadDriverUiString(HANDLE heap, UINT id);

// An option type of `count` zeroed options from the heap; null when none
// can be had.
POPTTYPE NewOptType(HANDLE heap, WORD count);

}  // namespace varnel
